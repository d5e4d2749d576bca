#pragma once

#include "engine/render/camera.hpp"

namespace scenes {

/// A hidden hand that taps at its object's place in the world, as the camera sees it (the main one if that is empty).
engine::Object& addTutorialHand(engine::Object& parent, engine::Ref<engine::Camera> camera = {});

}  // namespace scenes
