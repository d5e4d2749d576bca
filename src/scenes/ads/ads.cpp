/*
 * Assembles the ad facade in an "AdsHelper" child of the services object. The facade first gets
 * its load settings, overlays and popups, then the real adapters from addAdapters, and then stubs
 * for two further networks. The bridge is added last, as a sibling of the facade and not below it.
 */
#include "scenes/ads/ads.hpp"

#include "scenes/ads/adapters.hpp"
#include "scenes/ads/house_ads.hpp"
#include "scenes/flourish.hpp"
#include "scenes/style.hpp"
#include "sdk/ads/core/ad_unit_ids.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/game_ads_helper_bridge.hpp"
#include "sdk/ads/core/stub_adapters.hpp"

namespace scenes {

using namespace zuvizi::sdk;
namespace ui = engine::ui;

namespace {

constexpr AdSetting kToponAppKey{"topon_app_key", "00000000000000000000000000000000"};
constexpr AdSetting kToponSplash{"topon_splash_id", "00000000000000"};

// Puts the stub on the facade's own object. It returns the concrete type, so that the caller can
// still set fields that only this stub has, such as appkey.
template <class Stub>
Stub& addStub(AdsHelper& ads, int networkId) {
  Stub& stub = ads.object().add<Stub>();
  stub.advhelper = ads;
  stub.adsType = networkId;
  return stub;
}

void addOverlays(AdsHelper& ads) {
  // One step below kAdOrder, so that whatever uses that order is drawn over these overlays.
  engine::Object& canvas = ui::addCanvas(&ads.object(), "AdOverlays", style::kAdOrder - 1).object();

  const ui::Placement strip = ui::across(ui::kBottom, style::kBannerHeight / 2, style::kBannerHeight);
  ads.ImgBgBanner = ui::image(canvas, "ImgBgBanner", "", strip, style::kNight).object();
  ads.ImgBgBanner->hide();

  ads.bgFullGift = style::dim(canvas).object();
  // A child of the dimmed backdrop, so hiding or showing the backdrop takes the spinner with it.
  style::spinner(*ads.bgFullGift, ui::at({0, 0}, {110, 110}));
  ads.bgFullGift->hide();
}

}  // namespace

void addAds(engine::Object& services) {
  AdsHelper& ads = services.addChild("AdsHelper").add<AdsHelper>();
  ads.OpenAdIdAndroid = AdUnitIds::kAdmobOpen.value();
  ads.isFullLoadStart = ads.isGiftLoadStart = true;
  ads.isFullLoadWhenClose = ads.isGiftLoadWhenClose = true;
  addOverlays(ads);
  registerAdPopups();

  // The facade's object is the parent here, so the adapters live as long as the facade does.
  addAdapters(ads.object(), ads);
  ads.adsIron = addStub<AdsIron>(ads, NetworkId::kIron);
  AdsToponMe& topon = addStub<AdsToponMe>(ads, NetworkId::kTopon);
  topon.appkey = kToponAppKey.value();
  topon.splashAdId = kToponSplash.value();
  ads.adsToponMe = topon;

  services.addChild("GameAdsHelperBridge").add<GameAdsHelperBridge>();
}

}  // namespace scenes
