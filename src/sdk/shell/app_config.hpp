#pragma once

#include "platform/backend_addresses.hpp"

namespace zuvizi::sdk {

/// The constants of this build.
struct AppConfig {
  static constexpr int gameID = 1001;  ///< The game's number at the event log.
  static constexpr int verapp = 16;
  /// Only such a version is worth an update prompt.
  static constexpr bool isNewerThanInstalled(int version) { return version > verapp; }
  static constexpr bool isDataEncode = false;

  static constexpr const char* appid = "com.zuvizi.pourhouse";
  /// Each takes a package id.
  static constexpr const char* urlstore = "market://details?id={0}";
  static constexpr const char* urlstorehttp = "https://store.pourhouse.invalid/details?id={0}";
  /// The operator's settings hold the address: `urlLogEvent.address(settings)`.
  static constexpr platform::Backend urlLogEvent = platform::kEventLogBackend;
  static constexpr const char* urlPolicy = "";

  static constexpr const char* defaultStepBanner = "cir:3#re:0";
  static constexpr const char* defaultStepFull = "cir:3#re:0,10";
  static constexpr const char* defaultStepGift = "cir:3#re:0";
  static constexpr const char* defaultExcluseFull = "";
  static constexpr bool isOnlyDefault = false;
  static constexpr bool isBannerIpad = true;
  static constexpr bool isAdjustBanner = true;
  static constexpr bool isHardwareAccelerated = false;
  static constexpr int isShowWaitAd = 1;
  static constexpr int PerValuePostFir = 100;  ///< The percentage of ad revenue that is reported.
  static constexpr int AdjustBanner = 0;
  static constexpr int Flag_Admob_Optimize = 0;
  static constexpr int Flag_show_langeAge = 2;  ///< The age popup, and no language popup.
};

}  // namespace zuvizi::sdk
