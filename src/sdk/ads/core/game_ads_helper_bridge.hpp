#pragma once

#include <memory>
#include <string>

#include "engine/event.hpp"
#include "engine/scene/component.hpp"

namespace zuvizi::sdk {

/// Receives the utility plug-in's messages about app-open ads, tracking, consent and the app's coming and going.
class GameAdsHelperBridge : public engine::Component {
 public:
  static inline engine::Ref<GameAdsHelperBridge> Instance;

  enum ConsentState : int { kConsentFormShown, kConsentAnswered };
  /// A `ConsentState` and its text. Raised on the main thread.
  static engine::Event<int, std::string>& CBRequestGDPR();
  /// Tells those who wait for the consent form that it will not come.
  static void onNotShowCMP();

  /// One message, on the main thread. An unknown one is logged.
  void receive(const std::string& message, const std::string& description);

  void onshowCmp();
  void waitCheckAdsCloseErr();

  void onCreate() override;
  void onDestroy() override { registration_.reset(); }

 private:
  void showOpenAd(const std::string& description);
  void showOpenAdsRe(const std::string& description);
  void onShowOpenNative(const std::string& description);
  void onOpenAdPaidEvent(const std::string& description);
  void requestIDFACallBack(const std::string& description);
  void gameIsBecomeActive(const std::string& description);
  void gameIsResignActive(const std::string& description);
  void AndroidCBOnShowCMP(const std::string& description);
  void AndroidCBCMP(const std::string& description);

  std::shared_ptr<void> registration_;
};

}  // namespace zuvizi::sdk
