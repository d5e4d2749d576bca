#pragma once

#include "sdk/ads/inscene/base_ad_audio.hpp"

namespace zuvizi::sdk {

/// Plays with the game muted, a few times a run.
class AudiomobAd : public BaseAdAudio {
 public:
  // Set by the scene. The banner copies a placement, so its parent must cover what the original's parent covers.
  engine::Ref<engine::ui::Canvas> cvCurrAd;
  engine::Ref<engine::ui::Widget> mediumRectangleBanner;

  int CountShow = 0;
  bool adRequested = false;
  int stateShowAd = 0;

  AudiomobAd() : BaseAdAudio(AdAudioType::Audiomob) {}

  void onAwake() override { typeAdAudio = AdAudioType::Audiomob; }
  void onManagerStart() override;
  /// Goes by the last rectangle, whatever the arguments, and plays nothing before there has been one.
  BaseAdAudio& show(int xOffset, int yOffset, int size) override;
  BaseAdAudio& show(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) override;
  BaseAdAudio& updatePos(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) override;
  void hideAds() override { stateShowAd = 0; }
  bool isShow() const override;
  bool isPlaying() const override { return asked_ || adRequested || playing_; }

  void onDestroy() override;

 private:
  void layBannerOver(const engine::ui::Widget& source);
  void play();
  void OnAdRequestCompleted(const std::string& result);
  void OnAdPlaybackStarted();
  void OnAdPlaybackCompleted(const std::string& result);

  bool subscribed_ = false, playing_ = false;
  bool asked_ = false;  ///< From the call to request and play until the SDK answers it.
};

}  // namespace zuvizi::sdk
