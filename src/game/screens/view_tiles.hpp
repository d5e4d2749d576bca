#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.hpp"

namespace game {

/// Shows on each tile of the view picker the picture that the board has in that view at the player's level, so that
/// each tile is a picture of its own board. While it shows, the board's views that are not shown have their pictures
/// made ahead, so that the one picked is sharp at once.
class ViewTiles : public engine::Component {
 public:
  /// By view, in the board's order.
  std::array<std::vector<engine::Ref<engine::Object>>, 3> pictures;

  void onEnable() override;
  void onFrame() override;
};

}  // namespace game
