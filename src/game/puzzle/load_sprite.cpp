/*
 * Reads and decodes the picture once, on start; without one, the renderer keeps both its sprite
 * and its pivot, which change only together.
 */
#include "game/puzzle/load_sprite.hpp"

#include "engine/scene/world.hpp"
#include "platform/files.hpp"

namespace game {

void LoadSprite::onStart() {
  spr = object().require<engine::SpriteRenderer>();
  const auto bytes = platform::readFile(engine::host().device.dataFolder() / "spr.png");
  const engine::SpritePtr picture = bytes ? engine::makeSprite(engine::decodeTexture(*bytes)) : nullptr;
  if (!picture) return;
  spr->sprite = picture;
  spr->pivot = engine::Vec2(0.5f);
}

}  // namespace game
