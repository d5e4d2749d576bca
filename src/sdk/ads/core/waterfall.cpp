/*
 * Works out in which order the networks of a format are tried. `Waterfall::order` gives the whole
 * sequence at once, while `LoadWalk` hands out one id per step and keeps its place between steps.
 * Both pass their index through `fitRotation` before they use it.
 */
#include "sdk/ads/core/waterfall.hpp"

#include <algorithm>

namespace zuvizi::sdk {

void fitRotation(int& rotation, const NetworkList& list) {
  // An empty list gives 0 as well, so a caller must still check for one before it indexes.
  if (rotation < 0 || rotation >= std::ssize(list)) rotation = 0;
}

NetworkList Waterfall::order(int& rotation) const {
  fitRotation(rotation, rotating);
  NetworkList ids = rotating;
  // With rotating ids 4, 5, 6 and rotation 1 the order is 5, 6, 4, then the fallback ids.
  std::ranges::rotate(ids, ids.begin() + rotation);
  ids.insert(ids.end(), fallback.begin(), fallback.end());
  return ids;
}

void LoadWalk::begin(const Waterfall& waterfall, int rotation) {
  rotation_ = rotation;
  inFallback_ = false;
  tries_ = static_cast<int>(waterfall.rotating.size());
}

std::optional<int> LoadWalk::next(const Waterfall& waterfall) {
  // `inFallback_` stays set, so a walk that has used up both lists keeps answering nothing until
  // `begin`.
  if (!inFallback_ && (tries_ <= 0 || waterfall.rotating.empty())) enterFallback(waterfall);
  const NetworkList& list = inFallback_ ? waterfall.fallback : waterfall.rotating;
  if (tries_ <= 0 || list.empty()) return std::nullopt;

  int& position = inFallback_ ? fallbackPosition_ : rotation_;
  // Fitted before the read because the list may have shrunk since the last step, and after it so
  // that `rotation()` wraps from the last id to 0.
  fitRotation(position, list);
  const int id = list[position++];
  fitRotation(position, list);
  --tries_;
  return id;
}

void LoadWalk::enterFallback(const Waterfall& waterfall) {
  inFallback_ = true;
  fallbackPosition_ = 0;
  tries_ = static_cast<int>(waterfall.fallback.size());
}

}  // namespace zuvizi::sdk
