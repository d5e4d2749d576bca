#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio.hpp"

namespace engine {

class SoundCard;

/// Knows what is playing by the world's own clock, and has the sound card, if there is one, follow.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  bool useSoundCard = true;
  float masterVolume = 1;

  /// A source has one voice for its own clip, and any number for one-shots. A clip can begin `fromSeconds` in.
  void play(const AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot,
            double fromSeconds = 0);
  void stop(const AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  /// Of the source's own clip, looped or not.
  std::optional<double> playedSeconds(const AudioSource& source) const;

  void update();
  void setPaused(bool paused);

 private:
  struct Voice {
    const AudioSource* source;
    float volumeScale;
    bool oneShot, loop;
    double startTime;  ///< When its clip's first sample played, or would have.
    double endTime;
    int channel;
  };

  template <class Test>
  void stopIf(Test test);
  int freeChannel() const;
  float loudness(const Voice& voice) const;

  std::vector<Voice> voices_;
  std::unique_ptr<SoundCard> card_;
};

}  // namespace engine
