#pragma once

#include "engine/scene/component.hpp"

// Components that only mark an object.
namespace game {

class MainMenu : public engine::Component {};
class buttonController : public engine::Component {};

}  // namespace game
