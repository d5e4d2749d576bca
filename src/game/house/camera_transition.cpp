#include "game/house/camera_transition.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

void cameraTransition::Active_Btn_Undo() {}

}  // namespace game
