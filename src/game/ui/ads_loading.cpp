/*
 * Turns a spinner by a fixed angle per frame, so faster at higher frame rates, until a timed call
 * hides it.
 */
#include "game/ui/ads_loading.hpp"

namespace game {
namespace {

constexpr float kShownSeconds = 3;
constexpr float kDegreesPerFrame = 5;
constexpr int kSpinner = 1;

}  // namespace

void AdsLoading::onEnable() {
  after(kShownSeconds, [this] { Disable(); });
}

void AdsLoading::onFrame() {
  if (object().childCount() > kSpinner) object().child(kSpinner).rotate({0, 0, kDegreesPerFrame});
}

}  // namespace game
