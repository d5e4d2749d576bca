#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/scene/object.hpp"

// The build's resources, by path. `find` answers nothing for a missing one; `load` ends the game, naming it.
namespace engine {

/// "ui/coin" is assets/sprites/ui/coin.svg (or .png), and is named "coin". Read once.
SpritePtr loadSprite(std::string_view path);
SpritePtr findSprite(std::string_view path);
/// A sprite's pixels at its natural size. Read once.
TexturePtr loadTexture(std::string_view spritePath, bool repeat = false);
struct TextureWanted {
  std::string spritePath;
  bool repeat = false;
};
/// Begins to rasterise these on workers, for a `loadTexture` to come, which then waits for what is not done yet.
void prepareTextures(const std::vector<TextureWanted>& textures);

/// Forgets the sprites and textures that nothing shows any more.
void releaseUnusedAssets();

/// A file below assets/, by its path with the extension.
std::string loadText(std::string_view path);
std::optional<std::string> findText(std::string_view path);

void registerTemplate(std::string path, std::function<void(Object&)> fill);
/// Named after the last piece of its path; empty when there is none.
Template findTemplate(std::string_view path);

}  // namespace engine
