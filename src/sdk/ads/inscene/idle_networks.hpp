#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/inscene/billboard_pool.hpp"

namespace zuvizi::sdk {

/// A network that stands in the rotation with no SDK behind it, and so never has a billboard to give.
class IdleNetwork : public BillboardPool {
 public:
  struct Traits {
    std::string_view placement;  ///< Of its templates.
    std::string_view logPrefix;
    std::string_view clickEvent;
    int clickBit = 0;  ///< In the stored click mask.
  };

  bool clicking = false;  ///< A billboard was tapped, and the player is not back yet.
  int stateClick = 0;     ///< 1 while it is open whether the tap leads out of the game.

  void onAwake() override { setUpPool(traits_.placement); }
  void onShowCmpNative() override;
  void onCMPOK(const std::string& iABTCv2String) override;
  BaseAdCanvasObject* genAd(const BillboardRequest&) override { return nullptr; }

  void onPause(bool paused) override;

 protected:
  explicit IdleNetwork(const Traits& traits) : traits_(traits) {}

  /// Reports a tap, and keeps an app-open ad from greeting the player who returns from its link.
  void guardClick();

 private:
  engine::Routine waitResetFlagShowOpenAds();
  engine::Routine waitResetFlagShowOpenAdsAfterOpenLink();

  Traits traits_;
};

namespace IdleNetworks {

inline constexpr IdleNetwork::Traits kGadsme{"cvgm_default", "adcv gadsme", "Gadsme_onclick", 0x01};
inline constexpr IdleNetwork::Traits kGoogle{"cvgg_default", "adcv google", "Google_onclick", 0x10};
inline constexpr IdleNetwork::Traits kZuRi{"cvzr_default", "adcv ZuRi", "ZuRi_onclick", 0x10};
inline constexpr IdleNetwork::Traits kAdverty{"cvav_default", "adcv adverty"};
inline constexpr IdleNetwork::Traits kBidstack{"cvbt_default", "didaz: adcv Bidstack"};

}  // namespace IdleNetworks

class GadsmeHelper : public IdleNetwork {
 public:
  GadsmeHelper() : IdleNetwork(IdleNetworks::kGadsme) {}

  void onclickGadsme() { guardClick(); }
};

struct GooglePlacementId {
  std::vector<std::string> ids;
};

class GoogleHelper : public IdleNetwork {
 public:
  static inline engine::Ref<GoogleHelper> Instance;

  std::vector<GooglePlacementId> listIds;

  GoogleHelper() : IdleNetwork(IdleNetworks::kGoogle) {}

  /// Groups are joined by "#", and a group's ids by ";".
  void initListIds(const std::string& slist);
  void onclickGoogle() { guardClick(); }

  void onAwake() override;
  void onManagerStart() override;
};

class ZuRiHelper : public IdleNetwork {
 public:
  static inline engine::Ref<ZuRiHelper> Instance;

  ZuRiHelper() : IdleNetwork(IdleNetworks::kZuRi) {}

  void onclickZuRi() { guardClick(); }

  void onAwake() override;
};

class AdvertyHelper : public IdleNetwork {
 public:
  std::string ANDROID_API_KEY, IOS_API_KEY;

  AdvertyHelper() : IdleNetwork(IdleNetworks::kAdverty) {}

  /// This network's taps are neither reported nor guarded.
  void onclickAdverty() {}

  void onChangeCamera(engine::Camera* newCamera) override {
    mainCamera = newCamera ? newCamera : engine::Camera::main();
  }
};

class BidstackHelper : public IdleNetwork {
 public:
  BidstackHelper() : IdleNetwork(IdleNetworks::kBidstack) {}
};

}  // namespace zuvizi::sdk
