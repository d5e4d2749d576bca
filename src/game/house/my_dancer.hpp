#pragma once

#include "engine/tween/animator.hpp"

namespace game {

/// A place on the club's stage.
class MyDancer : public engine::Component {
 public:
  int idDancer = 0;
  engine::Ref<engine::Animator> anim;
  float danceTime = 3.25f, loopCount = 2;

  /// In place of whoever stood here.
  void SpawnDancer(const engine::Template& dancer);
  /// Plays dance `num` for its whole time, also when another is under way.
  void Dancing(int num);
  /// Ends the dance when that time has passed.
  void StopDance();

 private:
  engine::Routine rest();

  engine::TaskHandle rest_;
};

}  // namespace game
