#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// Removes a passing effect.
class AutoDestroy : public engine::Component {
 public:
  static constexpr float kSeconds = 2;

  void onStart() override {
    after(kSeconds, [this] { object().destroy(); });
  }
};

}  // namespace game
