#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  ///< Seconds.
  std::filesystem::path file;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// assets/sounds/<name>.wav. A missing one ends the game.
AudioClipPtr loadAudioClip(std::string_view name);

/// Plays its own clip and any number of one-shots, in real time, and falls silent when it is switched off. It behaves
/// the same with no sound card, on the host's steady clock.
class AudioSource : public Component {
 public:
  explicit AudioSource(AudioClipPtr ownClip = nullptr, bool looping = false)
      : clip(std::move(ownClip)), loop(looping) {}

  AudioClipPtr clip;
  bool loop;
  float volume = 1;  ///< Takes effect on all that it is playing.
  bool playOnEnable = false;
  bool ignoresMasterVolume = false;  ///< Heard while all else is muted.

  /// From the beginning.
  void play();
  /// From the point of its own loop that `leader` has reached in its clip, so that two pieces of one tempo, whose
  /// lengths are whole numbers of this clip's, keep their bars together; from the beginning if the leader is silent.
  /// Each time the leader's own clip starts again while this plays, this joins it again where it begins.
  void playInStepWith(const AudioSource& leader);
  /// How far its own clip has played, in seconds, by what the mixer has mixed of it; nothing while it is silent.
  std::optional<double> playedSeconds() const;
  void playOneShot(const AudioClipPtr& shot, float volumeScale = 1);
  /// One-shots too.
  void stop();
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

/// Where a camera hears from. Sound is not placed in space, so it only marks the camera.
class AudioListener : public Component {};

float masterVolume();
void setMasterVolume(float volume);

}  // namespace engine
