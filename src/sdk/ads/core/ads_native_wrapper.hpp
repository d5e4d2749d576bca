#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/object.hpp"
#include "sdk/ads/core/ad_placement.hpp"
#include "sdk/shell/promo/promo_game_ob.hpp"

namespace zuvizi::sdk {

class AdsNativeObject;

enum class E_PlacementNative {
  nt_default,
  nt_choise_langage,
  nt_splash,
  nt_main,
  nt_shop,
  nt_loading,
  nt_win,
  nt_lose,
  nt_setting,
  nt_profile,
  nt_other1,
  nt_other2,
  nt_other3,
};
std::string nameOf(E_PlacementNative placement);

/// A place for a native ad that looks after itself: it fills its view when it is shown, refreshes it, and promotes one
/// of our own games while there is no ad. Of all slots on the screen, only those that opened last take clicks.
class AdsNativeWrapper : public engine::Component {
 public:
  // Set by the scene. Times are in seconds.
  E_PlacementNative placement = E_PlacementNative::nt_default;
  int defaultShow = 1;  ///< The flag of its rule, where the configuration has none.
  MyAdNativeOrient AdOrientation = MyAdNativeOrient::Horizontal;
  int layerObject = -1;  ///< Slots with the same number above 0 take clicks together.
  int timeRefresh = 45;
  int timeRefreshWhenEnable = 60;  ///< An ad as old as this is replaced when the slot is shown again.
  int timeDelayShow = 0;
  bool stillShowWhenRmAd = true;
  engine::Ref<AdsNativeObject> adNativeObject;

  void getAd();
  void showAds();
  /// Loads an ad straight from the network, past the facade and its caches.
  void loadAd();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override { checkRemoveLayer(); }
  void onDestroy() override;

 private:
  void checkShowStart();
  bool hideIfRuledOut();
  bool closeIfAdFree();
  bool isOlderThan(int seconds) const;
  void onNativeShown();

  void getPromo();
  void loadAndShowPromo();
  void downicGame(PromoGamePtr game, engine::TexturePtr ttContent);
  void pushPromoGame(PromoGamePtr game, engine::TexturePtr ttIcon, engine::TexturePtr ttContent);

  void tryLoadNative(int idxId);
  void checkAddLayer();
  void checkRemoveLayer();

  bool isStart = false;
  bool isLoaed = false;       ///< A network's ad is up. From then on no promotion comes back.
  bool isShowZuVizi = false;  ///< A promotion is up.
  std::int64_t tLoadAd = 0;   ///< When it was put up, in milliseconds of the ads' clock (ad_clock.hpp).
  float tCount4CheckRefresh = 0;
  PromoGamePtr zuViziPromo;
  bool isLoading = false;
  AdECPMs adEcmpLoad;
};

/// Shows and hides a slot together with its own object.
class AdsNativeSwitcher : public engine::Component {
 public:
  bool customized = false;  ///< The screen calls the two operations itself.
  engine::Ref<engine::Object> adsNativeWrapper;

  void ShowNativeAd();
  void HideNativeAd();

  void onEnable() override;
  void onDisable() override;
};

}  // namespace zuvizi::sdk
