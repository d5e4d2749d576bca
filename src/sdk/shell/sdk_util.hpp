#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/clock.hpp"

namespace zuvizi::sdk::SdkUtil {

// Time.

/// UTC milliseconds since 1970. Safe from any thread.
std::int64_t CurrentTimeMilis();
inline std::int64_t toTimestamp(const platform::DateTime& time) { return time.toMillis(); }
/// Seconds since 1970 up to 10^12, milliseconds above.
platform::DateTime timeStamp2DateTime(std::int64_t secondsUTC);
inline std::chrono::milliseconds MillisecondToTimeSpan(std::int64_t millisecond) {
  return std::chrono::milliseconds(millisecond);
}
/// Calendar days from `to` on to `from`, with 365 to every year. Takes what `timeStamp2DateTime` takes.
int SubDay(std::int64_t from, std::int64_t to);
/// Whole spans of 24 hours from `to` on to `from`.
int SubDay(const platform::DateTime& from, const platform::DateTime& to);

// The device. Banner heights are pixels.

bool isDevicesStrong();
/// Whether the screen has a tablet's shape.
bool isiPad();
float ScreenDpi();
float GetSizeBanner(int dp);
float getHeightBanner();
/// 0 when the system does not say.
int getAndroidBuildVersion();

// Texts.

/// 1.234.567
std::string converMoney(std::int64_t money);
inline std::string formatNumber(int number) { return converMoney(number); }
/// In thousands from 1000 on, with no unit.
std::string converMoneyK(int money);
/// 9999, 12K, 2M, 3B
std::string convertMoneyToString(std::int64_t money);
/// 1,234,567, and nothing for 0 or less.
std::string getMoney(int va);
/// 1:02:05
std::string int2TimeString(int seconds);
/// The stored name, or else a made-up one that is not stored.
std::string genPlayerName();

// The services' debug channel, which is silent. Pass a format and its arguments, so that no text is built for it.

inline void logd(const auto&...) {}
inline void logW(const auto&...) {}
inline void logE(const auto&...) {}

}  // namespace zuvizi::sdk::SdkUtil
