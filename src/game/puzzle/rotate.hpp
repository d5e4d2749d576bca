#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// Turns its object about its own up axis, by one degree a frame.
class Rotate : public engine::Component {
 public:
  void onFrame() override { object().rotate(engine::kUp); }
};

}  // namespace game
