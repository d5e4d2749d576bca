#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

/// Key frames for the descendants of an animator, found by name; the empty name is the animator's own object.
/// Values are relative to the pose in which the animator first found them, so one clip fits bodies of any build.
struct AnimationClip {
  enum class Channel {
    Position,  ///< Added.
    Rotation,  ///< Degrees, added. Neighbouring keys are joined the short way.
    Scale,     ///< Multiplied.
    Alpha,     ///< A widget's opacity, in x.
  };
  struct Key {
    float time;
    Vec3 value;
    Ease ease = Ease::InOutSine;  ///< Of the way that leads to this key.
  };
  struct Track {
    std::string target;
    Channel channel;
    std::vector<Key> keys;  ///< In order of time.
  };
  struct Event {
    float time;
    std::string name;
  };

  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
  std::string next;  ///< The state that follows a clip that does not loop. Without one, its last pose is held.
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// Plays one clip at a time, each clip being a state of its name. What the playing clip does not move returns to rest.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  float speed = 1;
  float fadeSeconds = 0.2f;  ///< Of a change by trigger or by `next`.
  bool unscaled = false;
  std::string defaultState;              ///< Plays from its start whenever the animator is enabled.
  Callback<const std::string&> onEvent;  ///< Takes the name of each event that a clip passes.

  /// Replaces a clip of the same name.
  void add(ClipPtr clip);
  void add(AnimationClip clip);
  void addTrigger(std::string trigger, std::string state);

  /// From its start, posing the objects at once. These three give false for a name that is unknown.
  bool play(std::string_view state);
  bool crossFade(std::string_view state, float seconds);
  bool setTrigger(std::string_view trigger);
  /// Holds the present pose.
  void stop();
  /// Jumps within the playing clip, passing no events: for a crowd that should not move as one.
  void seek(float seconds);

  bool isPlaying() const;
  /// The name of the clip last played.
  std::string_view state() const;
  /// 0 for a name that is unknown.
  float length(std::string_view state) const;

  void onEnable() override;
  void onFrame() override;

 private:
  struct Playback;
  std::unique_ptr<Playback> playback_;
};

}  // namespace engine
