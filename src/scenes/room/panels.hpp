#pragma once

#include "engine/ui.hpp"

namespace game {
class BgController;
class cameraTransition;
class UIManager;
}  // namespace game

// The room's screen and its two panels. Each builder wires what it makes to the controllers.
namespace scenes::room {

struct Controllers {
  game::cameraTransition& trip;
  game::BgController& decorator;
  game::UIManager& ui;
};

/// The game's name, the two play buttons, and the buttons for the menu and for decorating.
void buildRoomScreen(engine::Object& canvas, const Controllers& controllers);
void buildPicker(engine::Object& canvas, const Controllers& controllers);
/// Gives the parent of its stages, one for each decoration.
engine::Object& buildClaimPanel(engine::Object& canvas, const Controllers& controllers);

}  // namespace scenes::room
