#pragma once

#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/button.hpp"

namespace game {
class DancerController;
class MyTable;
class PopupInfoTable;
}  // namespace game

// The club's widgets.
namespace scenes::club {

/// The signs of a table, hung at `position`, and its floating text.
void addTableSigns(game::MyTable& table, engine::Camera& camera, engine::Vec3 position);
/// The dancers' controller, with its buttons hung at `position`.
game::DancerController& addTipButtons(engine::Object& parent, engine::Camera& camera, engine::Vec3 position);
engine::ui::Button& addExitButton(engine::Object& club);
/// `booths` are the tables' furniture from level 1 up.
game::PopupInfoTable& addTablePopup(engine::Object& club, std::vector<engine::MeshPtr> booths);

}  // namespace scenes::club
