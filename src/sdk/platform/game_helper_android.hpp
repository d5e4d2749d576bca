#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuvizi::plugin::Android {

/// The road into the Android utility plug-in. What the Java side raises reaches the caller as `platform::JavaError`.
struct GameHelperAndroid {
  static std::string getLanguageCode();
  /// The answers to these two come later, as messages to `GameHelper`.
  static std::string getCountryCode(bool isRequestPermission);
  static void getAdsIdentify();

  /// An amplitude of -1 is the device's default; the length is in milliseconds.
  static void Vibrate(int amply, int lenght);

  static void setRemoveAds4OpenAds(int isRemove);
  static void configAppOpenAd(int typeShow, int showAtOpen, int isShowFirst, int deltaTimeShow, const std::string& aid);
  static void showAppOpenAd(bool isShowFirst);
  static bool isOpenAdLoaded();
  static void setAllowShowOpen(bool allowed);

  static void appReview();
  static void showCMP(bool istest);
  static void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon);
  static void setupLocalNotifyNotify(const std::string& dataNoti);

  /// Megabytes.
  static int getFreeMem();
  static void switchFlash(bool isOn);
  static void ScreenInfo();
  static void fixbugBanner();
  static std::int64_t CurrentTimeMilisReal();

  /// Android no longer tells one app which others are installed.
  static bool checkPackageAppIsPresent(const std::string& /*pkg*/) { return false; }
  static void Share(const std::string& body, const std::string& subject, const std::string& url,
                    const std::vector<std::string>& filePaths, const std::string& mimeType, bool chooser,
                    const std::string& chooserText);
};

}  // namespace zuvizi::plugin::Android
