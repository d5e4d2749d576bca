#pragma once

#include <filesystem>
#include <memory>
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
/// the same with no sound card.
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
  void playOneShot(const AudioClipPtr& shot, float volumeScale = 1);
  /// One-shots too.
  void stop();
  bool isPlaying() const;

  void onEnable() override;
  void onDisable() override;
};

/// Where a camera hears from. Sound is not placed in space, so it only marks the camera.
class AudioListener : public Component {};

float masterVolume();
void setMasterVolume(float volume);

}  // namespace engine
