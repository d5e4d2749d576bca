#pragma once

#include "engine/render/sprite_renderer.hpp"

namespace game {

/// Shows the data folder's "spr.png", if there is one, in place of its object's sprite.
class LoadSprite : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spr;

  void onStart() override;
};

}  // namespace game
