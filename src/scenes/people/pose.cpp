/*
 * Turns body poses into keyed animation clips. Chained changes build up poses as plain values, a
 * gesture reads the joints out of the whole list of poses, and a cycle is a gesture that comes
 * back to its first pose. Limbs keep the right side's signs until the tracks are read.
 */
#include "scenes/people/pose.hpp"

#include "scenes/people/body.hpp"

namespace scenes {
namespace {

using engine::AnimationClip;
using engine::Vec3;

// Reflects a rotation in the body's middle plane: {10, 20, 30} becomes {10, -20, -30}.
Vec3 flipped(Vec3 angles) { return angles * Vec3(1, -1, -1); }

Vec3 gripAngles(const Pose& pose) {
  using engine::euler;
  // The order runs from the hips outward, so that the inverse cancels all these turns and leaves
  // only the cup's tilt. Another joint between hips and grip would have to join the product.
  const engine::Quat hand =
      euler(pose.hips) * euler(pose.torso) * euler(pose.rightArm.upper) * euler(pose.rightArm.lower);
  return engine::eulerAngles(glm::inverse(hand) * euler(-pose.cupTilt, 0, 0));
}

const std::pair<const char*, Vec3 (*)(const Pose&)> kJoints[] = {
    {"Hips", [](const Pose& pose) { return pose.hips; }},
    {"Torso", [](const Pose& pose) { return pose.torso; }},
    {"Head", [](const Pose& pose) { return pose.head; }},
    {"ArmL", [](const Pose& pose) { return flipped(pose.leftArm.upper); }},
    {"ForearmL", [](const Pose& pose) { return flipped(pose.leftArm.lower); }},
    {"ArmR", [](const Pose& pose) { return pose.rightArm.upper; }},
    {"ForearmR", [](const Pose& pose) { return pose.rightArm.lower; }},
    {"Grip", gripAngles},
    {"ThighL", [](const Pose& pose) { return flipped(pose.leftLeg.upper); }},
    {"ShinL", [](const Pose& pose) { return flipped(pose.leftLeg.lower); }},
    {"ThighR", [](const Pose& pose) { return pose.rightLeg.upper; }},
    {"ShinR", [](const Pose& pose) { return pose.rightLeg.lower; }},
};

void addTrack(AnimationClip& clip, const char* joint, AnimationClip::Channel channel,
              const std::vector<TimedPose>& poses, Vec3 (*read)(const Pose&)) {
  AnimationClip::Track track{joint, channel, {}};
  bool moves = false;
  for (const TimedPose& key : poses) {
    track.keys.push_back({key.time, read(key.pose), key.ease});
    moves = moves || track.keys.back().value != Vec3(0);
  }
  // A joint that is zero in all keys gets no track, but one held at a constant angle keeps its
  // own.
  if (moves) clip.tracks.push_back(std::move(track));
}

template <class Value>
Pose changed(Pose pose, Value Pose::*part, const Value& value) {
  pose.*part = value;
  return pose;
}

}  // namespace

// Adds to the shift, where the other setters replace their part, so it can follow `crouched`
// without undoing the lowered hips.
Pose Pose::moved(float x, float y, float z) const { return changed(*this, &Pose::shift, shift + Vec3(x, y, z)); }
Pose Pose::swivelled(float x, float y, float z) const { return changed(*this, &Pose::hips, Vec3(x, y, z)); }
Pose Pose::leaning(float x, float y, float z) const { return changed(*this, &Pose::torso, Vec3(x, y, z)); }
Pose Pose::looking(float x, float y, float z) const { return changed(*this, &Pose::head, Vec3(x, y, z)); }
Pose Pose::tipping(float degrees) const { return changed(*this, &Pose::cupTilt, degrees); }

Pose Pose::arms(const Limb& left, const Limb& right) const {
  return changed(changed(*this, &Pose::leftArm, left), &Pose::rightArm, right);
}

Pose Pose::legs(const Limb& left, const Limb& right) const {
  return changed(changed(*this, &Pose::leftLeg, left), &Pose::rightLeg, right);
}

Pose Pose::crouched(float degrees, float stance) const {
  // The share of the leg's length that is left as height: at 60 degrees and no stance it is 0.5,
  // and the hips sink by half a leg.
  const float height = std::cos(glm::radians(degrees)) * std::cos(glm::radians(stance));
  return legs({{-degrees, 0, stance}, {1.8f * degrees, 0, 0}}).moved(0, (kThighLength + kShinLength) * (height - 1));
}

Pose Pose::mirrored() const {
  // The limbs change sides unflipped, since both are given as for the right. The cup's tilt is not
  // carried over and becomes 0.
  return {shift * Vec3(-1, 1, 1), flipped(hips), flipped(torso), flipped(head), rightArm, leftArm, rightLeg, leftLeg};
}

AnimationClip gesture(std::string name, const std::vector<TimedPose>& poses, std::string next) {
  // The last key gives the length, so the poses must not be empty and must end with the latest.
  AnimationClip clip{.name = std::move(name), .length = poses.back().time, .next = std::move(next)};
  addTrack(clip, "Hips", AnimationClip::Channel::Position, poses, [](const Pose& pose) { return pose.shift; });
  for (const auto& [joint, read] : kJoints) addTrack(clip, joint, AnimationClip::Channel::Rotation, poses, read);
  return clip;
}

AnimationClip cycle(std::string name, float step, const std::vector<Pose>& poses, engine::Ease ease) {
  std::vector<TimedPose> timed;
  // One key more than there are poses closes the round: 4 poses at 0.5 s give 5 keys and a length
  // of 2 s.
  for (std::size_t key = 0; key <= poses.size(); ++key) {
    timed.push_back({step * float(key), poses[key % poses.size()], ease});
  }
  AnimationClip clip = gesture(std::move(name), timed, "");
  clip.loop = true;
  return clip;
}

}  // namespace scenes
