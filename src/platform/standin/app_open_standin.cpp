/*
 * Simulates the utility plug-in's app-open ad with a timer in place of a real load. configure
 * starts the first load, and onPause decides on each return to the game whether to show this ad,
 * ask the game for one, or do nothing. Closing the ad starts the next load.
 */
#include "platform/standin/app_open_standin.hpp"

#include "platform/android/utility_plugin.hpp"
#include "platform/standin/ad_presenter.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

constexpr double kLoadSeconds = 1;
/// Precision, currency and micros.
constexpr const char* kPaidValue = "1;USD;4000";
/// The type under which the game may step in with an interstitial when the plug-in has no ad.
constexpr int kOwnAdElseInterstitial = 2;

bool usesOwnAd(int type) { return type == 0 || type == kOwnAdElseInterstitial || type == 4; }

}  // namespace

void AppOpenStandIn::configure(const Config& config) {
  config_ = config;
  // Only the first configuration with a positive session starts the timer; later ones leave a
  // running load alone.
  if (config.fromSession > 0 && !readyAt_) readyAt_ = hub_.clock.steadySeconds() + kLoadSeconds;
}

bool AppOpenStandIn::isLoaded() const {
  return hub_.fills() && !adsRemoved && !showing_ && readyAt_ && hub_.clock.steadySeconds() >= *readyAt_;
}

void AppOpenStandIn::show(bool isFirst) {
  if (!isLoaded() || hub_.adsMode != AdsMode::Fill) return;
  const auto shown = [this, isFirst] {
    tellGame("onShowOpenNative", isFirst ? "onFirstAdOpen" : "onResumeAdOpen");
    tellGame("onAdImpressionOpenNative");
    tellGame("onOpenAdPaidEvent", kPaidValue);
  };
  const auto closed = [this](bool /*earned*/) {
    showing_ = false;
    // Closing also restarts the pause between offers. An ad closed at second 50 is ready again at
    // 51, but is held back on resume until secondsApart has passed.
    lastOfferedAt_ = hub_.clock.steadySeconds();
    readyAt_ = *lastOfferedAt_ + kLoadSeconds;
  };
  showing_ = hub_.shared<AdPresenter>().present(
      {.network = "Utility plug-in", .format = "App-open ad", .shown = shown, .closed = closed});
}

void AppOpenStandIn::onPause(bool paused) {
  tellGame(paused ? "gameIsResignActive" : "gameIsBecomeActive");
  if (paused || config_.fromSession <= 0 || adsRemoved || !allowedOnResume || showing_) return;
  const double now = hub_.clock.steadySeconds();
  if (lastOfferedAt_ && now - *lastOfferedAt_ < config_.secondsApart) return;
  // Noted before anything is shown, so a return that finds no ad uses up its turn too.
  lastOfferedAt_ = now;

  if (!usesOwnAd(config_.type)) return tellGame("showOpenAd", "resume");
  if (isLoaded()) return show(false);
  if (config_.type == kOwnAdElseInterstitial) tellGame("showOpenAdsRe", "resume");
}

void AppOpenStandIn::tellGame(const char* message, const char* text) {
  hub_.java.sendMessage(zuvizi::plugin::Android::kAdsBridgeObject, message, text);
}

}  // namespace platform::standin
