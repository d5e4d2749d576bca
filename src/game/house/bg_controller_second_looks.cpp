/*
 * Raises the decorations to their second look one step per call: grounds first, then walls, then
 * table tops. findTag collects slots by their tag, upgradeWithTag moves the current group's index
 * forward and stores all three indices, and _ClaimLv2 reads the same indices to spawn and show the
 * matching slots.
 */
#include "game/house/bg_controller.hpp"
#include "game/house/set_controller.hpp"
#include "game/puzzle/prefs_utils.hpp"

namespace game {

void BgController::findTag() {
  for (engine::Object* child : rootUpgrade->children()) {
    if (child->tag == kGroundTag) lisGround.emplace_back(child->require<SetController>());
    if (child->tag == kInTableTag) lisIntable.emplace_back(child->require<SetController>());
  }
}

void BgController::upgradeWithTag() {
  const auto grounds = static_cast<int>(lisGround.size()), walls = static_cast<int>(lisWall.size());
  const auto tableTops = static_cast<int>(lisIntable.size());

  // A finished group is parked at the size of its list. With 3 grounds, three calls give 0, 1 and
  // 2, and the fourth sets currGround to 3 and goes on to the next group that has steps left.
  if (currGround < grounds - 1) {
    raiseGroup(lisGround, kGroundTag, ++currGround);
  } else if (currentWall < walls - 1) {
    currGround = grounds;
    raiseGroup(lisWall, kWallTag, ++currentWall);
  } else if (currentInTable < tableTops) {
    currGround = grounds;
    currentWall = walls;
    raiseGroup(lisIntable, kInTableTag, ++currentInTable);
    if (currentInTable >= tableTops - 1) {
      currentInTable = tableTops;
      full = true;
    }
  }
  PrefsUtils::currentGround.set(currGround);
  PrefsUtils::currentWall.set(currentWall);
  PrefsUtils::currentInTable.set(currentInTable);
}

void BgController::raiseGroup(const std::vector<engine::Ref<SetController>>& group, std::string_view tag, int index) {
  for (const auto& member : group) {
    if (tag == kGroundTag || (member->isUnlock && !member->isUpgrade)) member->upGradeWithTag(tag, index);
  }
}

void BgController::_ClaimLv2() {
  if (PrefsUtils::LevelDecoration() != 2) return;
  for (engine::Object* child : Upgrade->children()) {
    SetController& set = child->require<SetController>();
    // The last table top is stored as the size of the list: with 3 of them, index 2 becomes 3, so
    // only the comparison with currentInTable - 1 still finds id 2.
    const bool raised = (child->tag == kGroundTag && set.id == currGround) ||
                        (child->tag == kWallTag && set.id == currentWall) ||
                        (child->tag == kInTableTag && (set.id == currentInTable || set.id == currentInTable - 1));
    if (!raised) continue;
    set.Spawn();
    child->show();
  }
  panel->hide();
}

}  // namespace game
