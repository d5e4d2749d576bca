#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// Mirrors its object's local pose, for a developer to read off.
class getTranform : public engine::Component {
 public:
  engine::Vec3 position{0};
  engine::Vec3 rotate{0};  ///< The x, y and z of the quaternion.
  engine::Vec3 scale{0};

  void _setTranform() {
    position = object().localPosition;
    rotate = {object().localRotation.x, object().localRotation.y, object().localRotation.z};
    scale = object().localScale;
  }

  void onFrame() override { _setTranform(); }
};

}  // namespace game
