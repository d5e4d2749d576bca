/*
 * Clears one seat flag per chair at the start, then sets the number of open chairs afresh each
 * frame, to 8 or 4.
 */
#include "game/house/check_chair.hpp"

#include <algorithm>

namespace game {

void CheckChair::onCreate() { isSit.assign(Obj_Sit->childCount(), false); }

void CheckChair::onFrame() {
  const bool furnished = std::ranges::any_of(chair, [](const auto& place) { return place->childCount() > 0; });
  chairNow = furnished ? kAllChairs : kNearChairs;
}

}  // namespace game
