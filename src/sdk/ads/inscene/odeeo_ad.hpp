#pragma once

#include <functional>
#include <string>

#include "sdk/ads/inscene/base_ad_audio.hpp"

namespace zuvizi::sdk {

/// Plays beside a round icon. A show that finds no ad waits for the next one.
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
  void AdOnClose(const std::string& reason);
};

}  // namespace zuvizi::sdk
