#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio.hpp"

namespace engine {

class SoundCard;

/// Knows what is playing, and how far each voice has got by what has been mixed: on the sound card, the samples that
/// it has mixed of the voice; without one, the time that the host's steady clock has run while the mixer was not
/// paused, as a card would have played it.
class Mixer {
 public:
  Mixer();
  ~Mixer();

  bool useSoundCard = true;
  float masterVolume = 1;

  /// A source has one voice for its own clip, and any number for one-shots. Each begins at the start of its clip; one
  /// begun while the mixer is paused waits for it to resume, on the card as without one.
  void play(const AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot);
  /// The source's own clip, from the point of it that `leader` has reached in its own; and again from that point each
  /// time the leader's own clip starts over, also when the leader itself joins one that it follows, until the source
  /// plays something else or stops.
  void playInStep(const AudioSource& source, const AudioClipPtr& clip, const AudioSource& leader);
  void stop(const AudioSource& source);
  /// Nothing follows the source any more. For one that goes.
  void forget(const AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  /// Of the source's own clip, looped or not.
  std::optional<double> playedSeconds(const AudioSource& source) const;

  void update();
  void setPaused(bool paused);

 private:
  struct Voice {
    const AudioSource* source;
    AudioClipPtr clip;
    float volumeScale;
    bool oneShot, loop;
    const AudioSource* leader;  ///< The source that it keeps in step with, if any.
    double fromSeconds;         ///< Where in its clip it began, as the main thread reckons it.
    double startedAt;           ///< On the silent clock.
    int channel;
  };

  void start(const AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot,
             const AudioSource* leader);
  void rejoinFollowersOf(const AudioSource& leader);
  const Voice* ownVoice(const AudioSource& source) const;
  double played(const Voice& voice) const;
  /// The steady clock, less the time spent paused.
  double silentNow() const;
  template <class Test>
  void stopIf(Test test);
  int freeChannel() const;
  float loudness(const Voice& voice) const;

  std::vector<Voice> voices_;
  std::unique_ptr<SoundCard> card_;
  bool paused_ = false;
  double pausedAt_ = 0, pausedFor_ = 0;
};

}  // namespace engine
