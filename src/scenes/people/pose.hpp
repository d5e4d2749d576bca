#pragma once

#include <string>
#include <vector>

#include "engine/tween/animator.hpp"

namespace scenes {

/// The angles of two joints, always given as for the right side. A negative x swings a limb forward, a positive z out.
struct Limb {
  engine::Vec3 upper{0}, lower{0};
};

/// A whole body at one moment. Each change gives a new pose, so that they read as a chain.
struct Pose {
  engine::Vec3 shift{0};
  engine::Vec3 hips{0}, torso{0}, head{0};
  Limb leftArm, rightArm, leftLeg, rightLeg;
  float cupTilt = 0;  ///< Toward the face. The grip makes up for whatever the arm does.

  Pose moved(float x, float y, float z = 0) const;
  /// A positive x bows, a positive y turns to the right, a positive z leans to the left.
  Pose swivelled(float x, float y, float z) const;
  Pose leaning(float x, float y, float z) const;
  Pose looking(float x, float y, float z) const;
  Pose arms(const Limb& both) const { return arms(both, both); }
  Pose arms(const Limb& left, const Limb& right) const;
  Pose legs(const Limb& both) const { return legs(both, both); }
  Pose legs(const Limb& left, const Limb& right) const;
  /// Bends both knees and lowers the hips so that the feet stay on the floor.
  Pose crouched(float degrees, float stance = 4) const;
  Pose tipping(float degrees) const;
  Pose mirrored() const;
};

struct TimedPose {
  float time;
  Pose pose;
  engine::Ease ease = engine::Ease::InOutSine;
};

/// Runs through the poses once; the state `next` follows.
engine::AnimationClip gesture(std::string name, const std::vector<TimedPose>& poses, std::string next);
/// Goes round the poses for ever, `step` seconds from each to the next.
engine::AnimationClip cycle(std::string name, float step, const std::vector<Pose>& poses,
                            engine::Ease ease = engine::Ease::InOutSine);

}  // namespace scenes
