#include "sdk/ads/core/ads_native_object.hpp"

#include "engine/engine.hpp"
#include "sdk/ads/admob/ads_native_admob.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_native_wrapper.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

// A part that the view lacks is skipped, and one for which there is no picture stays as it was.
void setPicture(const engine::Ref<engine::ui::Image>& image, engine::TexturePtr texture) {
  if (image && texture) image->sprite = engine::makeSprite(std::move(texture));
}

void setPicture(const engine::Ref<engine::ui::Image>& image, std::string_view bytes) {
  if (image && !bytes.empty()) setPicture(image, engine::decodeTexture(bytes));
}

void setText(const engine::Ref<engine::ui::Label>& label, const std::optional<std::string>& text) {
  if (label && text) label->text = *text;
}

}  // namespace

void AdsNativeObject::initAd() {
  isEnableClick = true;
  adType = kNetworkAd;
  getControl();
  applyClickMode();
}

void AdsNativeObject::getControl() {
  if (!std::exchange(hasControls_, true)) {
    if (boxCollider) boxCollider->onClick(owned(&AdsNativeObject::onclickNativeAd));
    if (btntGame) btntGame->onClick(owned(&AdsNativeObject::onclickGamePromo));
  }
  if (!parentAd && object().parent()) parentAd = object().parent()->get<AdsNativeWrapper>();
}

void AdsNativeObject::setEnableClick(bool isEnable) {
  getControl();
  isEnableClick = isEnable;
  applyClickMode();
}

void AdsNativeObject::switchAdType(int type) {
  adType = type;
  applyClickMode();
}

void AdsNativeObject::applyClickMode() {
  if (boxCollider) boxCollider->object().setActive(isEnableClick && adType == kNetworkAd);
  if (btntGame) btntGame->object().setActive(isEnableClick && adType != kNetworkAd);
}

bool AdsNativeObject::isActiveIcon() const { return iconImg && iconImg->object().activeSelf(); }

void AdsNativeObject::pushNativeToView(const std::string& placement, std::shared_ptr<AdsNativeAdmob> ad,
                                       AdCallBack cb) {
  if (!ad || !ad->nativeAd) {
    object().hide();
    return cb(AD_LOAD_FAIL);
  }
  if (adNative != ad && AdsHelper::Instance) AdsHelper::Instance->freeNative(this);
  adNative = std::move(ad);

  const platform::NativeAdAssets& assets = adNative->nativeAd->assets();
  setPicture(adChoicesLogoImg, assets.adChoicesLogo);
  setPicture(iconImg, assets.icon);
  if (!assets.images.empty()) setPicture(contentImg, assets.images.front());
  setText(headlineTxt, assets.headline);
  setText(bodyTxt, assets.body);
  if (isReplaceTxtCallAc) setText(callActionTxt, assets.callToAction);
  setText(advertiserTxt, assets.advertiser);
  setText(storeTxt, assets.store);
  setText(priceTxt, assets.price);
  if (const std::optional<double> stars = assets.starRating) {
    setText(starRatingTxt, fmt::format("{:.1f}", *stars));
    if (starRatingImg) starRatingImg->setFill(static_cast<float>(*stars / 5));
  }

  if (!adNative->nativeAd->registerView()) engine::logWarning("ads native {} could not register its view", placement);
  object().show();
  cb(AD_LOAD_OK);
}

void AdsNativeObject::pushPromoToNative(PromoGamePtr game, engine::TexturePtr ttIcon, engine::TexturePtr ttContent) {
  if (!game || (!ttIcon && !ttContent)) return;
  zuViziPromo = std::move(game);
  setPicture(iconImg, std::move(ttIcon));
  setPicture(contentImg, std::move(ttContent));
  setText(headlineTxt, zuViziPromo->name);
  setText(bodyTxt, zuViziPromo->des);
  setText(callActionTxt, "INSTALL");
  object().show();
}

void AdsNativeObject::onclickNativeAd() {
  if (adNative && adNative->nativeAd) adNative->nativeAd->click();
}

void AdsNativeObject::onclickGamePromo() {
  if (!zuViziPromo) return;
  if (FIRhelper::Instance) FIRhelper::Instance->onclickNativePromo(zuViziPromo);
  if (SDKManager::Instance) SDKManager::Instance->onClickAd();
}

}  // namespace zuvizi::sdk
