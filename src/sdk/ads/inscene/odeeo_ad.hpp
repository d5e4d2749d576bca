#pragma once

#include <functional>
#include <string>

#include "sdk/ads/inscene/base_ad_audio.hpp"

namespace zuvizi::sdk {

/// Plays beside a round icon. A show that finds no ad waits for the next one, and plays it when it comes if the manager
/// would start an ad then; else it keeps it for its next turn.
class OdeeoAd : public BaseAdAudio {
 public:
  enum State : int { kIdle, kWaiting, kShowing };

  bool isInit = false;
  std::string memiABTCv2String;  ///< Consent that came before the SDK was ready.
  bool isCreateAd = false;
  State stateShowAd = kIdle;
  bool isAdOk = false;  ///< An ad is ready, and has not been played.

  OdeeoAd() : BaseAdAudio(AdAudioType::Odeeo) {}

  void onAwake() override { typeAdAudio = AdAudioType::Odeeo; }
  void onManagerStart() override;
  void onCMPOK(const std::string& iABTCv2String) override;
  BaseAdAudio& show(int xOffset, int yOffset, int size) override;
  BaseAdAudio& show(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) override;
  BaseAdAudio& updatePos(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) override;
  void hideAds() override;
  void close() override;
  bool isPlaying() const override { return playing_; }

  void onPause(bool paused) override;

 private:
  /// `variant` tells the two shows apart in the log.
  void showIcon(int variant, const std::function<void()>& placeIcon);
  void linkIcon();
  void subscribe();
  void play();
  void OnInitializationFinished();
  void AdOnAvailabilityChanged(bool isAvailable);
  void AdOnShow();
  void AdOnShowFailed(const std::string& reason, const std::string& description);
  void AdOnClose(const std::string& reason);

  /// From the SDK's being asked to show until the ad closes, fails or goes with its unit. Unlike `stateShowAd`, which
  /// a failure leaves at showing and `hideAds` sets to idle while the SDK plays on.
  bool playing_ = false;
};

}  // namespace zuvizi::sdk
