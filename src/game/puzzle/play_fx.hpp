#pragma once

#include "engine/render/particle_system.hpp"

namespace game {

/// Three effects for a scene's events to set off.
class PlayFx : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> fx1, fx2, fx3;

  void PlayFx1() { fx1->play(); }
  void PlayFx2() { fx2->play(); }
  void PlayFx3() { fx3->play(); }
};

}  // namespace game
