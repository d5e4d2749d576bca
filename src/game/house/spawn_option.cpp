/*
 * Builds one thumbnail for each decoration that has both a pose and a model, and keeps the price
 * label current. `onStart` does the building and sets `isInit`; from then on each enabling only
 * refreshes the grid.
 */
#include "game/house/spawn_option.hpp"

#include "game/house/drag_grid.hpp"
#include "game/house/set_controller.hpp"
#include "game/puzzle/prefs_utils.hpp"

namespace game {

const spawnOption::Pose& spawnOption::poseOf(int decoration) {
  static const std::array<Pose, decorations::kCount> kPoses = {{
      {{0, -108, 0}, 300, {-30, 0, 0}},
      {{0, -75, 0}, 400, {-30, 0, 0}},
      {{-20, -108, 0}, 300, {0, 180, 0}},
      {{0, 0, 0}, 400, {0, 180, 0}},
      {{15, -66, 0}, 600, {9, -155, 0}},
      {{0, -76, 0}, 300, {-30, 0, 0}},
      {{0, -76, 0}, 400, {-30, 0, 0}},
      {{4, -10, 0}, 400, {0, 180, 0}},
      {{0, 41, 0}, 300, {65, 0, 0}},
      {{4, -74, 0}, 200, {0, -90, 20}},
      {{0, -73, 0}, 300, {-30, 0, 0}},
      {{0, -72, 0}, 400, {-30, 0, 0}},
      {{0, -75, 0}, 450, {30, 180, 0}},
      {{0, -70, 0}, 300, {0, 45, 0}},
      {{6, -4, 0}, 450, {-90, 180, 0}},
      {{1.26f, -115.7f, -115}, 300, {0, 180, 0}},
      {{1, -87, -230}, 500, {21, 180, 0}},
      {{0, -112, -115}, 90, {20, 180, 0}},
  }};
  return kPoses.at(decoration);
}

void spawnOption::onEnable() {
  // At the first enabling the thumbnails are not built yet, and `onStart` refreshes the grid
  // itself.
  if (isInit) object().require<dragGrid>().RefreshGrid(true);
}

void spawnOption::onStart() {
  dragGrid& grid = object().require<dragGrid>();
  // The member is the counter, so it ends as the number built. The shorter of the pose table and
  // `mesh` sets the limit.
  for (id = 0; id < decorations::kCount && id < std::ssize(mesh); ++id) {
    engine::Object& holder = engine::instantiate(origin, root.get()).child(0).child(0);
    stageModel(mesh[id], holder);
    grid.cell(id).id = id;

    const Pose& pose = poseOf(id);
    // The offset is added to the holder's own position, while scale and rotation replace what the
    // template had.
    holder.localPosition += pose.offset;
    holder.localScale = engine::Vec3(pose.scale);
    holder.setRotation(engine::euler(pose.rotation));
  }
  grid.RefreshGrid(true);
  isInit = true;
  tabCount = dragGrid::kTabs - 1;
}

void spawnOption::onFrame() { txtPrice->text = std::to_string(PrefsUtils::CurrentPrice()); }

}  // namespace game
