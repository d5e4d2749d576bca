/*
 * Fills the parts of one view from a network's native ad or from a promoted game, and passes a
 * click on to whichever kind is current. Both pushes record the look that the scene built before
 * they change a picture, so that an ad which lacks a part can fall back on it. Neither push
 * changes adType: switchAdType does, and with it picks the click area that is active. Scene parts
 * may be missing, so each is tested before use.
 */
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

// A picture that an ad lacks, or that cannot be read, gives way to the one that the view was built with.
void setPicture(const engine::Ref<engine::ui::Image>& image, std::string_view bytes, const engine::SpritePtr& built) {
  if (!image) return;
  engine::TexturePtr texture = bytes.empty() ? nullptr : engine::decodeTexture(bytes);
  image->sprite = texture ? engine::makeSprite(std::move(texture)) : built;
}

void setText(const engine::Ref<engine::ui::Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

}  // namespace

void AdsNativeObject::initAd() {
  isEnableClick = true;
  adType = kNetworkAd;
  getControl();
  applyClickMode();
}

void AdsNativeObject::getControl() {
  // The flag is set on the first call, so the handlers are attached once however often onCreate,
  // initAd and setEnableClick come through here.
  if (!std::exchange(hasControls_, true)) {
    if (boxCollider) boxCollider->onClick(owned(&AdsNativeObject::onclickNativeAd));
    if (btntGame) btntGame->onClick(owned(&AdsNativeObject::onclickGamePromo));
  }
  // Outside the flag on purpose: the parent is looked up again on later calls until one is found,
  // and one that the scene set is kept.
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
  // With clicks disabled both areas go off. Otherwise kNetworkAd turns on boxCollider, and any
  // other type counts as a promotion and turns on btntGame.
  if (boxCollider) boxCollider->object().setActive(isEnableClick && adType == kNetworkAd);
  if (btntGame) btntGame->object().setActive(isEnableClick && adType != kNetworkAd);
}

bool AdsNativeObject::isActiveIcon() const { return iconImg && iconImg->object().activeSelf(); }

void AdsNativeObject::pushNativeToView(const std::string& placement, std::shared_ptr<AdsNativeAdmob> ad,
                                       AdCallBack cb) {
  // Returns before adNative is touched, so the view hides but still holds the ad it had.
  if (!ad || !ad->nativeAd) {
    object().hide();
    return cb(AD_LOAD_FAIL);
  }
  // freeNative is given the view and not the ad, so it has to run while adNative still points to
  // the old one. Pushing the ad that is already held skips this, or it would be given back while
  // in use.
  if (adNative != ad && AdsHelper::Instance) AdsHelper::Instance->freeNative(this);
  adNative = std::move(ad);

  // Must come before the first setPicture below, or the first ad's pictures would be recorded as
  // the built look.
  const BuiltLook& built = keepBuiltLook();
  const platform::NativeAdAssets& assets = adNative->nativeAd->assets();
  setPicture(adChoicesLogoImg, assets.adChoicesLogo, built.adChoicesLogo);
  setPicture(iconImg, assets.icon, built.icon);
  setPicture(contentImg, assets.images.empty() ? "" : assets.images.front(), built.content);
  // Headline, body and call to action have no built text to fall back on: they are written as the
  // ad gives them, while the optional texts further down use value_or.
  setText(headlineTxt, assets.headline);
  setText(bodyTxt, assets.body);
  if (isReplaceTxtCallAc) setText(callActionTxt, assets.callToAction);
  setText(advertiserTxt, assets.advertiser.value_or(built.advertiser));
  setText(storeTxt, assets.store.value_or(built.store));
  setText(priceTxt, assets.price.value_or(built.price));
  const std::optional<double> stars = assets.starRating;
  setText(starRatingTxt, stars ? fmt::format("{:.1f}", *stars) : built.starRating);
  // The rating is out of five and the fill runs from 0 to 1: 4.5 stars give the text "4.5" and a
  // fill of 0.9.
  if (starRatingImg) starRatingImg->setFill(stars ? static_cast<float>(*stars / 5) : built.starFill);

  // A failed registration is only logged; the view is still shown and the caller still hears
  // AD_LOAD_OK.
  if (!adNative->nativeAd->registerView()) engine::logWarning("ads native {} could not register its view", placement);
  object().show();
  cb(AD_LOAD_OK);
}

void AdsNativeObject::pushPromoToNative(PromoGamePtr game, engine::TexturePtr ttIcon, engine::TexturePtr ttContent) {
  // One picture is enough. With neither, nothing changes: the earlier promotion, the texts and the
  // visibility stay as they were.
  if (!game || (!ttIcon && !ttContent)) return;
  keepBuiltLook();  // Before the promotion's pictures take its place.
  zuViziPromo = std::move(game);
  setPicture(iconImg, std::move(ttIcon));
  setPicture(contentImg, std::move(ttContent));
  setText(headlineTxt, zuViziPromo->name);
  setText(bodyTxt, zuViziPromo->des);
  setText(callActionTxt, "INSTALL");
  object().show();
}

// The scene may still set parts after the view is created, so the look is taken when the view is first filled.
const AdsNativeObject::BuiltLook& AdsNativeObject::keepBuiltLook() {
  // Taken once and not reset afterwards, so the returned reference stays valid while the caller
  // fills the view.
  if (builtLook_) return *builtLook_;
  const auto sprite = [](const engine::Ref<engine::ui::Image>& image) { return image ? image->sprite : nullptr; };
  const auto text = [](const engine::Ref<engine::ui::Label>& label) { return label ? label->text : std::string(); };
  return builtLook_.emplace(BuiltLook{
      .adChoicesLogo = sprite(adChoicesLogoImg),
      .icon = sprite(iconImg),
      .content = sprite(contentImg),
      .advertiser = text(advertiserTxt),
      .store = text(storeTxt),
      .price = text(priceTxt),
      .starRating = text(starRatingTxt),
      .starFill = starRatingImg ? starRatingImg->fill() : 0,
  });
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
