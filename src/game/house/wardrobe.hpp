#pragma once

#include <vector>

#include "engine/render/mesh_renderer.hpp"

// What the components that dress avatars have in common.
namespace game::wardrobe {

/// Any hue, fully saturated, at half brightness or more.
engine::Color randomColor();
/// All who wear one texture share a material, and so a draw call.
void wear(engine::MeshRenderer& renderer, const engine::TexturePtr& texture);
/// Shows one object of the list, drawn at random, and hides the rest. Gives its index. The list must not be empty.
int showOneOf(const std::vector<engine::Ref<engine::Object>>& objects);
/// Colours the renderer among the object's children.
void dye(engine::Object& hair, engine::Color color);

}  // namespace game::wardrobe
