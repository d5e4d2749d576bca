/*
 * Stateless helpers for time, device traits and number texts, which read the clock, screen and
 * device afresh on each call.
 */
#include "sdk/shell/sdk_util.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "sdk/platform/game_helper.hpp"

namespace zuvizi::sdk::SdkUtil {
namespace {

constexpr std::int64_t kLastTimestampInSeconds = 1'000'000'000'000;
constexpr std::int64_t kMillisPerDay = 86'400'000;
constexpr int kStrongDeviceMegabytes = 4000;
constexpr float kLongestTabletShape = 1.65f;
constexpr float kFallbackDpi = 264;
constexpr float kDpPerInch = 160;

std::string grouped(std::int64_t number, char separator) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come. The bound keeps
  // a separator from following the sign: -123456 becomes "-123.456", not "-.123.456".
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, separator);
  return text;
}

char randomLetter() { return static_cast<char>(engine::Random::range('a', 'z' + 1)); }

}  // namespace

std::int64_t CurrentTimeMilis() { return engine::host().clock.utcMillis(); }

platform::DateTime timeStamp2DateTime(std::int64_t secondsUTC) {
  if (secondsUTC > kLastTimestampInSeconds) return platform::DateTime::fromMillis(secondsUTC);
  // The lower bound keeps the multiplication by 1000 within 64 bits; the upper side is already
  // limited by the test above.
  return platform::DateTime::fromMillis(std::max(secondsUTC, -kLastTimestampInSeconds) * 1000);
}

int SubDay(std::int64_t from, std::int64_t to) {
  const platform::DateTime later = timeStamp2DateTime(from), earlier = timeStamp2DateTime(to);
  // The result is positive when `from` is the later date. From 31 December 2023 to 1 January 2024
  // it is 365 + 1 - 365 = 1, even if only minutes lie between.
  return (later.year - earlier.year) * 365 + later.dayOfYear - earlier.dayOfYear;
}

int SubDay(const platform::DateTime& from, const platform::DateTime& to) {
  // Division cuts toward zero, so 47 hours give 1 and -47 hours give -1.
  return static_cast<int>((from.toMillis() - to.toMillis()) / kMillisPerDay);
}

bool isDevicesStrong() { return engine::host().device.memoryMegabytes() >= kStrongDeviceMegabytes; }

bool isiPad() {
  const engine::Vec2 size = engine::Screen::size();
  const auto [shorter, longer] = std::minmax(size.x, size.y);
  // Works in either orientation: 2048 by 1536 gives 1.33 and counts as a tablet, 1920 by 1080
  // gives 1.78 and does not. The first test avoids dividing by zero.
  return shorter > 0 && longer / shorter < kLongestTabletShape;
}

float ScreenDpi() {
  const float reported = engine::Screen::dpi();
  const float dpi = reported <= 0 ? kFallbackDpi : reported <= 1 ? reported * 1.5f : reported;
  engine::log("didaz: Android dpi={}", reported);
  engine::log("didaz: screen dpi={}", dpi);
  return dpi;
}

// On a tablet shape `dp` is ignored in favour of 90. Otherwise 50 dp at 320 dpi gives 100 pixels.
float GetSizeBanner(int dp) { return static_cast<float>(isiPad() ? 90 : dp) * engine::Screen::dpi() / kDpPerInch; }

float getHeightBanner() { return ScreenDpi() * (isiPad() ? 100.f : 60.f) / kDpPerInch; }

int getAndroidBuildVersion() {
  try {
    // A field of another type makes std::get throw, which the handler below also turns into 0.
    return std::get<int>(engine::host().java.staticField("android.os.Build$VERSION", "SDK_INT"));
  } catch (const std::exception&) {
    return 0;
  }
}

std::string converMoney(std::int64_t money) { return grouped(money, '.'); }

std::string converMoneyK(int money) { return formatNumber(money < 1000 ? money : money / 1000); }

std::string convertMoneyToString(std::int64_t money) {
  // Units are cut, not rounded: 1,999,999 gives "1M". Negative amounts pass every test and are
  // written in full.
  if (money >= 1'000'000'000) return fmt::format("{}B", money / 1'000'000'000);
  if (money >= 1'000'000) return fmt::format("{}M", money / 1'000'000);
  if (money >= 10'000) return fmt::format("{}K", money / 1000);
  return std::to_string(money);
}

std::string getMoney(int va) { return va > 0 ? grouped(va, ',') : ""; }

std::string int2TimeString(int seconds) {
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string genPlayerName() {
  if (std::string stored = engine::prefs().getString("mem_name_player"); !stored.empty()) return stored;
  const std::string letters{randomLetter(), randomLetter()};
  // The number is the last four digits of the time in seconds, without leading zeros, so a time
  // ending in 0042 gives 42.
  return fmt::format("Player_{}{}", letters, GameHelper::CurrentTimeMilisReal() / 1000 % 10000);
}

}  // namespace zuvizi::sdk::SdkUtil
