/*
 * Polls each frame for an interstitial at the given placement and answers the caller once, with
 * success when it is ready or failure after three seconds.
 */
#include "sdk/ads/core/loading_ads_ctr.hpp"

#include "sdk/ads/core/ads_helper.hpp"

namespace zuvizi::sdk {

void LoadingAdsCtr::showPgr(const std::string& placementName, onSHowPgr cb) {
  placement = placementName;
  _cb = std::move(cb);
  setShown(true);
}

void LoadingAdsCtr::onFrame() {
  if (_cb && AdsHelper::Instance && AdsHelper::Instance->isFull4Show(placement, false, true)) finish(true);
}

engine::Routine LoadingAdsCtr::giveUpLater() {
  co_await engine::seconds(3);
  finish(false);
}

// It hides first, so that the callback may start another wait.
void LoadingAdsCtr::finish(bool ready) {
  // Emptied before the call, since clearing `_cb` afterwards would wipe a wait begun by the
  // callback.
  const onSHowPgr cb = std::exchange(_cb, nullptr);
  setShown(false);
  cb(ready);
}

void LoadingAdsCtr::setShown(bool shown) {
  object().setActive(shown);
  if (object().parent()) object().parent()->setActive(shown);
}

}  // namespace zuvizi::sdk
