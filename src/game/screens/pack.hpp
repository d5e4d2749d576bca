#pragma once

#include "engine/ui/image.hpp"

namespace game {

/// One cell of the shop, on an object with an image and a button.
class Pack : public engine::Component {
 public:
  int id = 0;
  engine::Ref<engine::ui::Image> tubeSprite;
  engine::Ref<engine::Object> iconQ;  ///< Shown while the item is locked.
  engine::Ref<engine::Object> Tick;   ///< The shop's marker of the equipped skin, a sibling of the cells.
  bool isDeco = false;

  void Init(bool showsDecoration);
  void Refresh();
};

}  // namespace game
