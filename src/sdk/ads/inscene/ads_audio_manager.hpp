#pragma once

#include "sdk/ads/inscene/ad_audio_helper.hpp"

namespace zuvizi::sdk {

/// Asks for an audio ad now and then, in game time. Whether one plays is up to `AdAudioHelper`.
class AdsAudioManager : public engine::Component {
 public:
  static constexpr float kFirstAfterSeconds = 10, kEverySeconds = 90;

  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::Widget> audioAdRect;

  void ShowAudioAd() { AdAudioHelper::show(canvas.get(), audioAdRect.get()); }

  void onStart() override { askIn(kFirstAfterSeconds); }

 private:
  void askIn(float seconds) {
    after(seconds, [this] {
      askIn(kEverySeconds);
      ShowAudioAd();
    });
  }
};

}  // namespace zuvizi::sdk
