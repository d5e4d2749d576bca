/*
 * Plays audio ads through the AudioMob SDK, with a banner laid over the rectangle last asked for.
 * `onManagerStart` subscribes to the SDK's events, `play` makes the request, and the events then
 * move the state from asked to requested to playing. `isPlaying` covers all three, which keeps
 * `AdAudioHelper` from starting another ad meanwhile. Playback mutes the master volume, and its
 * end sets it back to 1.
 */
#include "sdk/ads/inscene/audiomob_ad.hpp"

#include "engine/audio/audio.hpp"
#include "engine/scene/world.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/inscene/ad_audio_helper.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kSecondRestoreSeconds = 0.05f;

platform::AudiomobSdk& audiomob() { return engine::sdk<platform::AudiomobSdk>(); }

void restoreSound() { engine::setMasterVolume(1); }

}  // namespace

void AudiomobAd::onManagerStart() {
  audiomob().setBannerArea(linkTo(mediumRectangleBanner));
  audiomob().subscribe({
      .requestStarted = owned([this] { adRequested = true; }),
      .requestCompleted = owned(&AudiomobAd::OnAdRequestCompleted),
      .playbackStarted = owned(&AudiomobAd::OnAdPlaybackStarted),
      .playbackCompleted = owned(&AudiomobAd::OnAdPlaybackCompleted),
      .skipButtonAvailable = [] { SdkUtil::logd("didaz: adau AudiomobAd OnSkipButtonAvailable"); },
  });
  subscribed_ = true;
  audiomob().getAdAvailability([](const std::string& description) {
    SdkUtil::logd("didaz: adau AudiomobAd GetAdAvailability adAvailability={}", description);
  });
  CountShow = 0;
}

void AudiomobAd::onDestroy() {
  // The callbacks were subscribed on behalf of this component, so they are withdrawn with it, and
  // only if `onManagerStart` ever ran.
  if (subscribed_) audiomob().unsubscribe();
  // An ad cut off here can no longer restore the volume through its completed event, and the game
  // would stay mute.
  if (playing_) restoreSound();
}

bool AudiomobAd::isShow() const {
  // With a limit of 3, counts 0, 1 and 2 pass and the fourth play is refused. Without a manager
  // there is no limit to go by, so the answer is no.
  return AdAudioHelper::Instance && CountShow < AdAudioHelper::Instance->CfCountShowAudioMob;
}

BaseAdAudio& AudiomobAd::show(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) {
  SdkUtil::logd("didaz: adau AudiomobAd show1");
  rect = rectTf;
  canvas = cv;
  // Both are stored even when one is null, so a call without a rectangle also stops later offset
  // calls from playing.
  if (rect && canvas) play();
  return *this;
}

BaseAdAudio& AudiomobAd::show(int, int, int) {
  SdkUtil::logd("didaz: adau AudiomobAd show2");
  play();
  return *this;
}

BaseAdAudio& AudiomobAd::updatePos(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) {
  if (cv && rectTf) {
    canvas = cv;
    layBannerOver(*rectTf);
  }
  return *this;
}

void AudiomobAd::play() {
  object().show();
  if (!rect) return;
  layBannerOver(*rect);
  // A request still in progress is not repeated; the banner has been moved all the same.
  if (!adRequested) {
    // Set before the call, so that an answer arriving within it is not overwritten.
    asked_ = true;
    audiomob().requestAndPlayAd();
  }
}

void AudiomobAd::layBannerOver(const engine::ui::Widget& source) {
  if (!mediumRectangleBanner) return;
  mediumRectangleBanner->place(
      {source.anchorMin, source.anchorMax, engine::Vec2(source.object().localPosition), source.size, source.pivot});
}

void AudiomobAd::OnAdRequestCompleted(const std::string& result) {
  // Cleared whatever the result. A failed request that left either flag set would keep `isPlaying`
  // true and block every later audio ad.
  adRequested = asked_ = false;
  SdkUtil::logd("didaz: adau AudiomobAd OnAdRequestCompleted adRequestResult={}", result);
}

void AudiomobAd::OnAdPlaybackStarted() {
  adRequested = asked_ = false;
  // Takes over from the two flags just cleared, so `isPlaying` stays true through the change.
  playing_ = true;
  // Counted when playback starts, so a request that fails uses up none of the run's plays.
  ++CountShow;
  engine::setMasterVolume(0);
  if (AdAudioHelper::Instance) AdAudioHelper::Instance->onShowAd(*this);
  SdkUtil::logd("didaz: adau AudiomobAd OnAdPlaybackStarted");
}

void AudiomobAd::OnAdPlaybackCompleted(const std::string& result) {
  playing_ = false;
  restoreSound();
  // The rest before the next ad is counted from here.
  if (AdAudioHelper::Instance) AdAudioHelper::Instance->onCloseAd(*this);
  // Again a moment later, in case the SDK puts back the volume that it found.
  AdsProcessCB::Post(engine::unowned(&restoreSound), kSecondRestoreSeconds);
  SdkUtil::logd("didaz: adau AudiomobAd OnAdPlaybackCompleted adPlaybackResult={}", result);
}

}  // namespace zuvizi::sdk
