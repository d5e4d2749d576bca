#pragma once

#include "sdk/ads/admob/admob_natives.hpp"
#include "sdk/ads/core/network_adapter.hpp"

namespace zuvizi::sdk {

/// The main AdMob adapter. Native ads in a layout come from the SDK's loader, and every other format from the plug-in.
class AdsAdmobMy : public NetworkAdapter {
 public:
  AdsAdmobMy();

  std::string getname() const override { return "adsmobMy"; }
  void onStart() override;
  void onFrame() override;

  // Placements.
  void InitAds() override;
  /// Reads again the formats whose configured string names a placement or an id that is new.
  void checkFloorInitRemote() override;
  void setCfNtFull(const std::string& scfntfullClick) override;
  void initOpenAd();
  void initBannerNm();
  void initBannerCl();
  void initBannerRect();
  void initNative();
  void initNativeFull();
  void initFull() override;
  void initGift() override;

  // Banners. A show answers true when a loaded banner came up; otherwise `cb` hears how the load ends.
  void tryLoadBanner(AdPlacementBanner& adpl) override { tryBannerRung(AdFormat::Banner, adpl); }
  void loadBanner(const std::string& placement, bool isCollapse, AdCallBack cb) override;
  bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb, float dxCenter,
                  bool highP = false) override;
  void hideBanner() override;
  void destroyBanner() override;

  void tryLoadCollapseBanner(AdPlacementBanner& adpl) override { tryBannerRung(AdFormat::BannerCl, adpl); }
  void loadCollapseBanner(const std::string& placement, AdCallBack cb) override;
  bool showCollapseBanner(const std::string& placement, const std::string& plBnReplace, int pos, int width,
                          float dxCenter, AdCallBack cb) override;
  void hideCollapseBanner() override;
  void destroyCollapseBanner() override;

  void tryLoadRectBanner(AdPlacementBanner& adpl) override { tryBannerRung(AdFormat::BannerRect, adpl); }
  void loadRectBanner(const std::string& placement, AdCallBack cb) override;
  bool showRectBanner(const std::string& placement, int pos, float width, float dxCenter, float dyVertical,
                      AdCallBack cb) override;
  void hideRectBanner() override;
  void destroyRectBanner() override;

  // Native ads in a layout.
  void tryLoadNative(AdPlacementNative& adpl, int idxId, AdsNativeObject* ad, AdCallBack cb) override {
    natives_.tryLoad(adpl, idxId, ad, cb);
  }
  void loadNative(const std::string& placement, AdsNativeObject* ad, AdCallBack cb) override {
    natives_.load(placement, ad, cb);
  }
  bool showNative(const std::string& placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb) override {
    natives_.show(placement, ad, isRefresh, cb);
    return false;
  }
  void freeNative(AdsNativeObject* adsNative) override { natives_.free(adsNative); }
  void freeAllNative() override { natives_.freeAll(); }

 private:
  static constexpr float kStopped = -1;
  /// A collapsible placement's `flagShow`: what follows when the player closes the expansion.
  enum CollapseRule : int { kNoRule = -1, kRestartReload = 1, kChangeToNormal = 2 };
  enum class CollapseStatus { None, Loaded, Clicked };

  /// The fields that belong to one of the three banner formats.
  struct BannerState {
    PlacementMap<AdPlacementBanner>& records;
    bool& isNew;
    float& reloadTimer;
  };

  bool requestLoad(AdFormat format, const std::string& placement, const std::string& adsId) override;
  bool requestShow(AdFormat format, AdPlacementFull& record, const ShowOptions& options) override;
  void requestClear(AdFormat format, const std::string& placement) override;
  void onEvent(const AdEvent& event);
  void logNativeFullEvent(const AdEvent& event);

  template <class Record>
  void parse(std::string_view logName, PlacementMap<Record>& dic, const std::string& configured,
             const std::string& builtIn, const std::function<void()>& finish = {});

  BannerState banners(AdFormat format);
  AdPlacementBanner* findBanner(AdFormat format, const std::string& placement);
  void startBannerLoad(AdFormat format, AdPlacementBanner* record, const AdCallBack& cb);
  void tryBannerRung(AdFormat format, AdPlacementBanner& record);
  bool presentBanner(AdFormat format, AdPlacementBanner& record, int pos, const AdCallBack& cb);
  void requestBannerShow(AdFormat format, const AdPlacementBanner& record);
  /// A shown banner that has an ad is on screen at once: the normal one alone, and the collapsible one counts so.
  void bannerOnScreen(AdFormat format);
  void withdrawBanners(AdFormat format, bool destroy);
  engine::Routine waitLoadNextBanner(AdFormat format, engine::Ref<AdPlacementBanner> record);

  void onBannerEvent(const AdEvent& event);
  void onBannerLoaded(AdFormat format, AdPlacementBanner& record);
  void onBannerLoadFailed(AdFormat format, AdPlacementBanner& record);
  void giveUpBanner(AdFormat format, AdPlacementBanner& record);
  void onCollapsibleOpened();
  void onCollapsibleClosed(const AdPlacementBanner& record);
  void changeToNormalBanner(std::string placement, int pos);
  void countDownReload(AdFormat format, const std::string& placement, int seconds);

  /// The remote configuration replaced the format's ladders, perhaps under a load.
  bool openadisnew = true, bnnmisnew = true, bnclisnew = true, bnrectisnew = true, nativefullisnew = true,
       fullisnew = true, giftisnew = true;

  float bnDxCenter = 0, bnClDxCenter = 0, bnRectDxCenter = 0, bnRectDyVertical = 0;
  bool isShowHighPriorityBanner = false;  ///< The normal banner may use only its high-priority rungs.
  float tShowBannerNm = kStopped, tShowBannerCl = kStopped, tShowBannerRect = kStopped, tChangeCl2Nm = kStopped;
  int flagChangecl2Nm = 0;
  CollapseStatus statusShowCl = CollapseStatus::None;
  int StatusClViewShow = 0;  ///< The expansions that are open.
  bool isShowingCollapse = false;

  AdmobNatives natives_{*this};
};

}  // namespace zuvizi::sdk
