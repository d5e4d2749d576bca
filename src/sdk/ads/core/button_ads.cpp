/*
 * Sets the object's button each frame from isGift4Show, and disables it while there is no
 * AdsHelper instance.
 */
#include "sdk/ads/core/button_ads.hpp"

#include "sdk/ads/core/ads_helper.hpp"

namespace zuvizi::sdk {

void ButtonAds::onStart() { btn = object().get<engine::ui::Button>(); }

void ButtonAds::onFrame() {
  AdsHelper* ads = AdsHelper::Instance.get();
  if (btn) btn->setEnabled(ads && ads->isGift4Show("button_ads_" + object().name, true));
}

}  // namespace zuvizi::sdk
