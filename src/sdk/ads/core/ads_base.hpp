#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.hpp"
#include "sdk/ads/core/ad_placement.hpp"

namespace zuvizi::sdk {

class AdsHelper;
class AdsNativeObject;

/// One ad network, as the facade sees it. Callbacks are answered on the main thread. A show answers true when it has
/// begun, and then owes its callback an end; after false the facade no longer listens.
class AdsBase : public engine::Component {
 public:
  static constexpr const char* PLOpenDefault = "openad_default";
  static constexpr const char* PLFullSplash = "full_splash";
  static constexpr const char* PLBnDefault = "bn_default";
  static constexpr const char* PLClDefault = "cl_default";
  static constexpr const char* PLRectDefault = "rect_default";
  static constexpr const char* PLNtDefault = "nt_default";
  static constexpr const char* PLFullDefault = "full_default";
  static constexpr const char* PLFull2Default = "full_2_default";
  static constexpr const char* PLGiftDefault = "gift_default";

  enum BannerKind : int { kNormalBanner, kCollapsibleBanner, kRectBanner };
  /// What the loaded queries answer.
  enum Loaded : int { kNotLoaded, kLoaded, kLoadedHighPriority };

  // Set by the scene.
  engine::Ref<AdsHelper> advhelper;
  int toTryLoad = 1;  ///< The passes over a ladder before a load has failed.
  int adsType = 0;    ///< The network id under which the facade keeps it.
  std::string android_app_id, android_bn_id, android_bncl_id, android_native_id, android_native_full_id,
      android_full_id, android_gift_id;
  std::string ios_app_id, ios_bn_id, ios_bncl_id, ios_native_id, ios_native_full_id, ios_full_id, ios_gift_id;

  std::string appId, bannerId, bannerCollapseId, nativeId, nativeFullId, fullId, giftId;
  bool isEnable = false;  ///< The facade leaves it out of every waterfall until `AdsAwake` sets this.

  /// When each format last loaded, in milliseconds of the ads' clock (ad_clock.hpp).
  std::int64_t timeLoadBN = 0, timeLoadBNCollaspe = 0, timeLoadBNRect = 0, timeLoadFull = 0, timeLoadGift = 0;
  int bnWidth = 0, bnClWidth = 0;
  float bnRectWidth = 0;
  bool bnIsCl = false;
  std::string bnPlCurrShow, clPlCurrShow, rectPlCurrShow;
  bool isOpenAd2 = false, isFullNt2 = false, isFull2 = false;  ///< The ad on the screen is the second of a pair.
  std::string fullAdNetwork, giftAdNetwork;                    ///< Who served the current ad.
  int adsFullSubType = 0;
  int tLoadGiftErr = 15;
  bool isRewardCom = false;

  PlacementMap<AdPlacementFull> dicPLOpenAd, dicPLNtFull, dicPLFull, dicPLGift;
  PlacementMap<AdPlacementBanner> dicPLBanner, dicPLCl, dicPLRect;
  PlacementMap<AdPlacementNative> dicPLNative, dicPLNativeCl;

  void onCreate() override;

  virtual std::string getname() const = 0;
  /// The adapter's own set-up, at the end of its creation.
  virtual void AdsAwake() = 0;
  virtual void InitAds() = 0;

  virtual void tryLoadOpenAd(AdPlacementFull& adpl);
  virtual void loadOpenAd(const std::string& placement, AdCallBack cb);
  virtual bool showOpenAd(const std::string& placement, bool isShow2, bool isDelay, AdCallBack cb);

  virtual void tryLoadBanner(AdPlacementBanner& adpl) = 0;
  virtual void loadBanner(const std::string& placement, bool isCollapse, AdCallBack cb) = 0;
  virtual bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb,
                          float dxCenter, bool highP = false) = 0;
  virtual void hideBanner() = 0;
  virtual void destroyBanner() = 0;

  virtual void tryLoadCollapseBanner(AdPlacementBanner& adpl);
  virtual void loadCollapseBanner(const std::string& placement, AdCallBack cb);
  virtual bool showCollapseBanner(const std::string& placement, const std::string& plBnReplace, int pos, int width,
                                  float dxCenter, AdCallBack cb);
  virtual void hideCollapseBanner() {}
  virtual void destroyCollapseBanner() {}

  virtual void tryLoadRectBanner(AdPlacementBanner& adpl);
  virtual void loadRectBanner(const std::string& placement, AdCallBack cb);
  virtual bool showRectBanner(const std::string& placement, int pos, float width, float dxCenter, float dyVertical,
                              AdCallBack cb);
  virtual void hideRectBanner() {}
  virtual void destroyRectBanner() {}

  virtual void tryLoadNative(AdPlacementNative& adpl, int idxId, AdsNativeObject* ad, AdCallBack cb);
  virtual void loadNative(const std::string& placement, AdsNativeObject* ad, AdCallBack cb);
  virtual bool showNative(const std::string& placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb);
  virtual void freeNative(AdsNativeObject* adsNative);
  virtual void freeAllNative() {}

  virtual void tryLoadNtCl(AdPlacementNative& adpl, AdCallBack cb);
  virtual void loadNtCl(const std::string& placement, AdCallBack cb);
  virtual bool showNtCl(const std::string& placement, int pos, int width, float dxCenter, AdCallBack cb);
  virtual void hideNtCl() {}

  virtual void tryLoadNativeFull(AdPlacementFull& adpl);
  virtual void loadNativeFull(const std::string& placement, AdCallBack cb);
  virtual bool showNativeFull(const std::string& placement, bool isShow2, int timeClose, int timeDelay,
                              bool isAutoCloseWhenClick, AdCallBack cb);

  virtual void clearCurrFull(const std::string& placement) = 0;
  virtual void tryLoadFull(AdPlacementFull& adpl) = 0;
  virtual void loadFull(const std::string& placement, AdCallBack cb) = 0;
  virtual bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallBack cb) = 0;

  virtual void clearCurrGift(const std::string& placement) = 0;
  virtual void tryloadGift(AdPlacementFull& adpl) = 0;
  virtual void loadGift(const std::string& placement, AdCallBack cb) = 0;
  virtual bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) = 0;

  virtual int getOpenAdLoaded(const std::string& placement);
  virtual int getNativeFullLoaded(const std::string& placement);
  virtual int getFullLoaded(const std::string& placement);
  virtual int getGiftLoaded(const std::string& placement);

  // How a new configuration reaches an adapter. Each takes up those that concern it.
  virtual void checkFloorInitRemote() {}
  virtual void initBanner() {}
  virtual void initFull() {}
  virtual void initGift() {}
  virtual void initIdLow(const std::string& placements);
  virtual void setCfNtFull(const std::string& clickSettings);

  /// An id of 3 characters or fewer changes nothing. The others are stored, and win over the scene's at the next start.
  void setBannerId(const std::string& adid);
  void setFullId(const std::string& adid);
  void setGiftId(const std::string& adid);
  const std::string& getFullId() const { return fullId; }
  const std::string& getGiftId() const { return giftId; }

  /// The record of that name, else the format's default one, else null. With `is4Show`, any loaded record is preferred
  /// to one that is not.
  AdPlacementFull* getPlOpenAd(const std::string& placement);
  AdPlacementBanner* getPlBanner(const std::string& placement, int type);
  AdPlacementNative* getPlNt(const std::string& placement);
  AdPlacementNative* getPlNtCl(const std::string& placement);
  AdPlacementFull* getPlNtFull(const std::string& placement, bool is4Show);
  AdPlacementFull* getPlFull(const std::string& placement, bool is4Show);
  AdPlacementFull* getPlGift(const std::string& placement);

  /// Reads one entry of a placement string. What it throws for a bad priority leaves the records made so far.
  template <class Record>
  static void addAdPlacement(PlacementMap<Record>& dic, std::string_view data, bool isReplaceIds) {
    const PlacementEntry entry(data);
    for (const std::string& name : entry.names) entry.applyTo(dic.add(name).adECPM, isReplaceIds);
  }

  /// After a close or a failed show: the next ad is loaded a little later, if the facade wants that.
  void onFullClose(const std::string& placement);
  void onGiftClose(const std::string& placement);
};

}  // namespace zuvizi::sdk
