#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// Shown while an ad loads: it turns the second child of its object, and hides itself after a while.
class AdsLoading : public engine::Component {
 public:
  void Disable() { object().hide(); }

  void onEnable() override;
  void onFrame() override;
  void onDisable() override { cancelDelayedCalls(); }
};

}  // namespace game
