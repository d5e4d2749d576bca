#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace zuvizi::sdk {

enum class Type_vibreate { Vib_Max, Vib_Error, Vib_Success, Vib_Waring, Vib_Light, Vib_Medium, Vib_Heavy, Vib_Min };

/// The device, as the game and the services see it: identity, local time, links, review, vibration, consent, and the
/// utility plug-in's app-open ad. Main thread only, but for the two `Handle` operations.
class GameHelper : public engine::Component {
 public:
  static inline engine::Ref<GameHelper> Instance;
  static constexpr const char* CountryDefault = "default";
  static constexpr const char* KeyConfigVibrate = "key_config_vibrate";

  std::string deviceid;
  std::string countryCode;   ///< Lower case; empty until it is known.
  std::string languageCode;  ///< Lower case.
  std::string AdsIdentify;   ///< Empty while none is known.
  /// While false, the next app-open ad is refused, which sets it again.
  bool isAlowShowOpen = true;

  void getLanguageCode();
  /// These two are answered later, through the two below.
  void getCountryCode();
  void getAdsIdentify();
  /// Safe from any thread: the text is taken over in the next frame.
  void HandleGetCountryCode(std::string description);
  void HandleGetAdsIdentify(std::string description);

  void gotoStore(const std::string& idapp);
  void gotoLink(const std::string& url);
  std::string getlinkStore() const;
  std::string getlinkHttpStore() const;
  void openFanpage(const std::string& pageid);
  bool checkPackageAppIsPresent(const std::string& package) const;
  /// False when the plug-in could not be asked.
  bool appReview();
  void rate() { appReview(); }

  void Vibrate(Type_vibreate type);
  static void ChangeSettingVibrate(bool value);

  void configAppOpenAd(int typeShow, int showat, int isShowFirstOpen, int deltime, const std::string& adid);
  static void setRemoveAds4OpenAds(int isRemove);
  bool isOpenAdLoaded() const;
  void setAllowShowOpenAd(bool isShowopen);
  /// Lets the plug-in show its app-open ad exactly while no other ad is on screen.
  void setFlagAdShowing();
  void loadAppOpenAdFull4First();
  /// True when an interstitial is on screen for it; the plug-in's own ad answers false.
  bool showAppOpenAdFirst();

  /// Asks for the consent form, unless it has been asked for or shown before.
  static bool showCMP();
  static bool isRequestIDFA();
  static void requestIDFA();

  /// Local time, in milliseconds since 1970.
  static std::int64_t CurrentTimeMilisReal();
  static int getFreeMem();
  static void switchFlash(bool isOn);
  static float getScreenWidth();

  // What other platforms offer and Android does not.
  static int getFreeDisk() { return 10000; }
  static bool checkLvXaDu() { return true; }
  static void ScreenInfo() {}
  using Bytes = std::vector<std::uint8_t>;
  static bool deleteImagesFromImessage(const std::vector<std::string>& /*listNames*/,
                                       const std::string& /*groupName*/) {
    return false;
  }
  static bool deleteImageFromImessage(const std::string& /*listName*/, const std::string& /*groupName*/) {
    return false;
  }
  static bool shareImages2Imessage(const std::vector<std::string>& /*listNames*/, const std::vector<int>& /*lenDatas*/,
                                   const Bytes& /*datas*/, const std::string& /*nameGroup*/) {
    return false;
  }
  static bool shareImage2Imessage(const Bytes& /*data*/, const std::string& /*nameImg*/,
                                  const std::string& /*nameGroup*/) {
    return false;
  }
  static void pushNotify(int when, const std::string& title, const std::string& msg);

  void onCreate() override;
  void onStart() override;
  void onDestroy() override { messages_.reset(); }

 private:
  void takeCountryCode(const std::string& code);
  bool showFirstOpenInterstitial();

  std::shared_ptr<void> messages_;
};

}  // namespace zuvizi::sdk
