#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// Lets the cup of the daily level call for attention for a while, each time that it is shown.
class AnimCup : public engine::Component {
 public:
  /// They wobble and pulse the cup while they are enabled.
  engine::Ref<engine::Component> TweenRotation, TweenScale;

  void onEnable() override;

 private:
  engine::Routine shakeAndSettle();
  void setShaking(bool shaking);
};

}  // namespace game
