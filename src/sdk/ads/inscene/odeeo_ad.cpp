/*
 * Drives one audio ad unit of the Odeeo SDK and its icon. A show creates the unit if there is
 * none, places the icon and waits; the ad plays at once if one is ready, or else when the SDK
 * reports one and AdAudioHelper agrees. stateShowAd tracks what was requested, isAdOk whether an
 * ad is in stock, and playing_ what the SDK is doing. Closing removes the unit, so the next show
 * builds it again.
 */
#include "sdk/ads/inscene/odeeo_ad.hpp"

#include "sdk/ads/core/ad_ids_config.hpp"
#include "sdk/ads/inscene/ad_audio_helper.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

using platform::OdeeoSdk;
using SdkUtil::logd;

OdeeoSdk& odeeo() { return engine::sdk<OdeeoSdk>(); }

std::string placementId() { return AdIdsConfig::OdeeoPlacementId(); }

void OnInitializationFailed(int code, const std::string& message) {
  logd("didaz: adau Odeeo OnInitializationFailed={}, msg={}", code, message);
}

void AdOnClick() { logd("didaz: adau Odeeo AdOnClick"); }

void AdOnImpression(const OdeeoSdk::Impression& data) {
  logd(
      "didaz: adau Odeeo AdOnImpression AdOnImpression callback ->\nSessionID: {}\nPlacementType: {}\nPlacementID: {}\n"
      "Country: {}\nPayableAmount: {}\nTransactionID: {}\nCustomTag: {}",
      data.sessionId, data.placementType, data.placementId, data.country, data.payableAmount, data.transactionId,
      data.customTag);
}

}  // namespace

void OdeeoAd::onManagerStart() {
  // Until the SDK reports back, isInit stays false and onCMPOK holds consent instead of passing it
  // on.
  isCreateAd = isInit = false;
  odeeo().initialize(AdIdsConfig::OdeeoAppkey(),
                     {.finished = owned(&OdeeoAd::OnInitializationFinished), .failed = OnInitializationFailed});
  logd("didaz: adau Odeeo init");
}

void OdeeoAd::OnInitializationFinished() {
  logd("didaz: adau Odeeo OnInitializationFinished");
  isInit = true;
  if (!memiABTCv2String.empty()) odeeo().setPrivacyString(memiABTCv2String);
}

void OdeeoAd::onCMPOK(const std::string& iABTCv2String) {
  if (isInit) odeeo().setPrivacyString(iABTCv2String);
  // Consent handed to the SDK need not be kept; consent that came too early waits for
  // OnInitializationFinished.
  memiABTCv2String = isInit ? "" : iABTCv2String;
}

void OdeeoAd::onPause(bool paused) { odeeo().onApplicationPause(paused); }

BaseAdAudio& OdeeoAd::show(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) {
  logd("didaz: adau Odeeo show1");
  rect = rectTf;
  canvas = cv;
  // Without both a canvas and a rect nothing is created or shown, though the caller still gets
  // this object back.
  if (rect && canvas) showIcon(1, [this] { linkIcon(); });
  return *this;
}

BaseAdAudio& OdeeoAd::show(int xOffset, int yOffset, int) {
  logd("didaz: adau Odeeo show2");
  showIcon(2, [=] { odeeo().setIconPosition(placementId(), OdeeoSdk::Position::Centered, xOffset, yOffset); });
  return *this;
}

BaseAdAudio& OdeeoAd::updatePos(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) {
  // Only an existing unit that was given a canvas and a rect before can be moved.
  if (canvas && rect && isCreateAd) {
    rect = rectTf;
    canvas = cv;
    linkIcon();
  }
  return *this;
}

void OdeeoAd::hideAds() {
  object().hide();
  // An ad that arrives while idle is not played, but isAdOk remembers it for the next show.
  stateShowAd = kIdle;
}

void OdeeoAd::close() {
  odeeo().removeAdUnit(placementId());
  // Clearing isCreateAd makes the next show create the unit and subscribe again.
  isCreateAd = isAdOk = playing_ = false;
}

void OdeeoAd::showIcon(int variant, const std::function<void()>& placeIcon) {
  // True only for the show that creates the unit. The unit has to exist before placeIcon, which
  // refers to it by placement id.
  const bool isNew = !std::exchange(isCreateAd, true);
  if (isNew) odeeo().createAudioIconAd(placementId());
  placeIcon();
  // Set before subscribing, so that an ad reported from then on finds the show waiting. play()
  // moves the state on to showing.
  stateShowAd = kWaiting;

  if (isNew) {
    odeeo().setProgressBarColor(placementId(), {1, 1, 1, 1});
    odeeo().setIconActionButtonPosition(placementId(), OdeeoSdk::Position::TopLeft);
    subscribe();
    logd("didaz: adau Odeeo show create{}", variant);
  } else if (isAdOk) {
    logd("didaz: adau Odeeo show show");
    play();
  } else {
    logd("didaz: adau Odeeo show wait");
  }
  object().show();
}

void OdeeoAd::linkIcon() {
  odeeo().linkIconToRect(placementId(), OdeeoSdk::Position::Centered, linkTo(rect), OdeeoSdk::Sizing::Flexible);
}

void OdeeoAd::subscribe() {
  OdeeoSdk::PlacementHandlers handlers{
      .availabilityChanged = owned(&OdeeoAd::AdOnAvailabilityChanged),
      .shown = owned(&OdeeoAd::AdOnShow),
      .showFailed = owned(&OdeeoAd::AdOnShowFailed),
      .closed = owned(&OdeeoAd::AdOnClose),
      .clicked = AdOnClick,
      .impression = AdOnImpression,
  };
  odeeo().subscribe(placementId(), std::move(handlers));
}

void OdeeoAd::play() {
  stateShowAd = kShowing;
  // The ad in stock is used up. The flags change before showAd, so a callback made during that
  // call already sees them.
  isAdOk = false;
  playing_ = true;
  odeeo().showAd(placementId());
}

void OdeeoAd::AdOnAvailabilityChanged(bool isAvailable) {
  logd("didaz: adau Odeeo AdOnAvailabilityChanged isAvailable={}", isAvailable);
  isAdOk = isAvailable;
  if (isAvailable && stateShowAd == kWaiting) {
    if (AdAudioHelper::Instance && AdAudioHelper::Instance->wouldStartOne()) {
      logd("didaz: adau Odeeo AdOnAvailabilityChanged show");
      play();
    } else {
      logd("didaz: adau Odeeo AdOnAvailabilityChanged keep for the next turn");
      // The request is dropped but isAdOk stays true, so the next show plays this ad without
      // waiting.
      stateShowAd = kIdle;
    }
  } else if (isAvailable) {
    logd("didaz: adau Odeeo AdOnAvailabilityChanged change flag isok stateAdAvaiable={}", stateShowAd);
  }
}

void OdeeoAd::AdOnShow() {
  logd("didaz: adau Odeeo AdOnShow");
  if (AdAudioHelper::Instance) AdAudioHelper::Instance->onShowAd(*this);
}

void OdeeoAd::AdOnShowFailed(const std::string& reason, const std::string& description) {
  logd("didaz: adau Odeeo AdOnShowFailed={}, des={}", reason, description);
  // The manager is not told of a failure; it can only see it through isPlaying().
  playing_ = false;
}

void OdeeoAd::AdOnClose(const std::string& reason) {
  logd("didaz: adau Odeeo AdOnClose={}", reason);
  // Cleared before onCloseAd, so the manager finds isPlaying() false there.
  playing_ = false;
  // A newer show may already be waiting for its ad, and its state must survive this close.
  if (stateShowAd == kShowing) stateShowAd = kIdle;
  if (AdAudioHelper::Instance) AdAudioHelper::Instance->onCloseAd(*this);
}

}  // namespace zuvizi::sdk
