#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <span>
#include <thread>

#include "engine/audio/audio.hpp"
#include "engine/audio/mixer.hpp"
#include "support/world_test.hpp"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;

constexpr int kRate = 44100;

/// A looping mono clip of 16-bit samples at the card's rate.
AudioClipPtr writeClip(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
  const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  const auto word = [](std::ofstream& out, std::uint32_t value, int size) {
    out.write(reinterpret_cast<const char*>(&value), size);
  };
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  word(out, 36 + bytes, 4);
  out << "WAVEfmt ";
  for (const auto& [value, size] :
       {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {unsigned(kRate), 4}, {2u * kRate, 4}, {2u, 2}, {16u, 2}})
    word(out, value, size);
  out << "data";
  word(out, bytes, 4);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
  return std::make_shared<const AudioClip>(AudioClip{file.stem().string(), float(samples.size()) / kRate, file});
}

std::vector<std::int16_t> rampOf(int length, int start = 0, int sign = 1) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(length));
  for (int index = 0; index < length; ++index) samples[std::size_t(index)] = std::int16_t(sign * (start + index));
  return samples;
}

class Mixer : public test::WorldTest {
 protected:
  engine::Mixer& mixer() { return engine::perWorld<engine::Mixer>(); }

  /// A frame that the host took `seconds` over, of which the world counts only a part.
  void longFrame(double seconds) {
    clock().advance(seconds - 1.0 / test::kFramesPerSecond);
    sandbox().prepareFrame();
    sandbox().runtime.frame(float(seconds));
  }

  AudioSource& source(const AudioClipPtr& clip) {
    return spawn<AudioSource>([&](AudioSource& source) {
      source.clip = clip;
      source.loop = true;
    });
  }

  /// A looping ramp of this many seconds, from a clip of this name.
  AudioSource& ramp(const std::string& name, int seconds) {
    return source(writeClip(data / (name + ".wav"), rampOf(kRate * seconds)));
  }
};

// Without a sound card a voice plays on as a card would, in real time by the host's steady clock, and holds while the
// game is paused: a long frame, which the world's time counts only in part, leaves it no further behind.
TEST_F(Mixer, WithoutACardAVoicePlaysByTheSteadyClockAndHoldsWhilePaused) {
  AudioSource& tune = ramp("tune", 4);
  run(0.5);
  tune.play();
  const double began = clock().steadySeconds();
  run(1);
  longFrame(0.75);
  setPaused(true);
  clock().advance(3);
  setPaused(false);
  run(0.25);
  ASSERT_TRUE(tune.playedSeconds());
  EXPECT_NEAR(*tune.playedSeconds(), clock().steadySeconds() - began - 3, 1e-9);
}

// A piece that follows a follower joins again when the first leader starts over, as the follower does: tune, dance,
// and a third piece that follows the dance are all at the tune's point 0.3 s after its restart.
TEST_F(Mixer, EveryPieceOfAChainJoinsAgainWhenItsFirstLeaderStartsOver) {
  AudioSource& tune = ramp("tune", 4);
  AudioSource& dance = ramp("dance", 2);
  AudioSource& third = ramp("third", 2);
  tune.play();
  run(1.2);
  dance.playInStepWith(tune);
  run(0.4);
  third.playInStepWith(dance);
  run(0.5);
  tune.play();
  run(0.3);
  for (AudioSource* piece : {&tune, &dance, &third}) {
    ASSERT_TRUE(piece->playedSeconds());
    EXPECT_NEAR(*piece->playedSeconds(), *tune.playedSeconds(), 1e-6) << piece->clip->name;
  }
  EXPECT_NEAR(*tune.playedSeconds(), 0.3, 0.02);
}

// Pieces that follow each other in a ring join once each when one of them starts over, rather than forever.
TEST_F(Mixer, PiecesThatFollowEachOtherInARingJoinOnce) {
  AudioSource& one = ramp("one", 2);
  AudioSource& two = ramp("two", 2);
  one.play();
  run(0.5);
  two.playInStepWith(one);
  run(0.5);
  one.playInStepWith(two);
  run(0.25);
  ASSERT_TRUE(one.isPlaying() && two.isPlaying());
  EXPECT_NEAR(*one.playedSeconds(), *two.playedSeconds(), 1e-6);
}

/// The card on the system's silent driver, with all that it mixes, buffer by buffer, taken down as it goes.
class MixerThreads : public Mixer {
 protected:
  MixerThreads() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    mixer().useSoundCard = true;
  }
  ~MixerThreads() override { Mix_SetPostMix(nullptr, nullptr); }

  struct Mixed {
    std::int64_t count = 0;     ///< Buffers mixed since the capture began.
    std::int64_t sounding = 0;  ///< Those of them with a sound.
    std::int16_t last = 0;      ///< The last sample of the last that had a sound.
    int loudest = 0;            ///< Over the buffers since the last reset.
  };

  /// Opens the card with a first sound, and begins to take down what it mixes.
  void openCard(AudioSource& first) {
    first.play();
    Mix_SetPostMix(capture, this);
  }

  static void capture(void* data, Uint8* stream, int length) {
    auto& self = *static_cast<MixerThreads*>(data);
    const std::span samples(reinterpret_cast<const std::int16_t*>(stream), length / sizeof(std::int16_t));
    const std::lock_guard lock(self.mutex_);
    ++self.mixed_.count;
    if (std::ranges::all_of(samples, [](std::int16_t sample) { return sample == 0; })) return;
    ++self.mixed_.sounding;
    self.mixed_.last = samples.back();
    for (const std::int16_t sample : samples)
      self.mixed_.loudest = std::max(self.mixed_.loudest, std::abs(int(sample)));
  }

  Mixed mixed() {
    const std::lock_guard lock(mutex_);
    return mixed_;
  }

  /// Waits in real time for the card to mix `buffers` more, and then for the loudest sample of the next `buffers`.
  int loudestOver(int buffers) {
    awaitBuffers(buffers);
    {
      const std::lock_guard lock(mutex_);
      mixed_.loudest = 0;
    }
    awaitBuffers(buffers);
    return mixed().loudest;
  }

  void awaitBuffers(int buffers) {
    const std::int64_t until = mixed().count + buffers;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixed().count < until && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_GE(mixed().count, until) << "the card mixes nothing";
  }

 private:
  std::mutex mutex_;
  Mixed mixed_;
};

// The position read is the one that the card has mixed, to the sample, however little of the world's time has passed.
TEST_F(MixerThreads, APositionIsWhatTheCardHasMixed) {
  constexpr int kLength = 32768;  // Each sample of the ramp tells where in the clip it is.
  AudioSource& tune = source(writeClip(data / "ramp.wav", rampOf(kLength)));
  openCard(tune);
  for (int reading = 0; reading < 3; ++reading) {
    awaitBuffers(5);
    // Paused, the card mixes silence, so that the position and the last sample heard belong together.
    setPaused(true);
    awaitBuffers(2);
    const Mixed heard = mixed();
    ASSERT_TRUE(tune.playedSeconds());
    const auto samples = std::llround(*tune.playedSeconds() * kRate);
    EXPECT_EQ(samples % kLength, (heard.last + 1) % kLength) << "after " << heard.sounding << " buffers";
    EXPECT_GE(samples, heard.sounding * 512) << "the world's time has stood still";
    setPaused(false);
  }
}

// A voice begun while the game is paused stays silent, and does not move on, until the game resumes.
TEST_F(MixerThreads, AVoiceBegunWhilePausedWaitsForTheResume) {
  AudioSource& first = source(writeClip(data / "first.wav", std::vector<std::int16_t>(kRate, 0)));
  AudioSource& tune = source(writeClip(data / "ramp.wav", rampOf(kRate, 100)));
  openCard(first);
  awaitBuffers(2);
  setPaused(true);
  tune.play();
  EXPECT_EQ(loudestOver(4), 0);
  ASSERT_TRUE(tune.playedSeconds());
  EXPECT_EQ(*tune.playedSeconds(), 0);
  setPaused(false);
  EXPECT_GT(loudestOver(3), 100);
}

// A piece that joins a loop half as long as its own cancels it exactly when in step: the join, and the join again when
// the leader starts over, leave the card silent, while a piece a buffer apart would not be.
TEST_F(MixerThreads, APieceJoinsItsLeaderToTheSampleAndJoinsAgainWhenTheLeaderStartsOver) {
  constexpr int kHalf = kRate / 2;
  std::vector<std::int16_t> twice = rampOf(kHalf, 100);
  twice.insert(twice.end(), twice.begin(), twice.end());
  AudioSource& tune = source(writeClip(data / "tune.wav", twice));
  AudioSource& dance = source(writeClip(data / "dance.wav", rampOf(kHalf, 100, -1)));
  openCard(tune);
  EXPECT_GT(loudestOver(8), 1000) << "the tune alone is heard";

  dance.playInStepWith(tune);
  EXPECT_EQ(loudestOver(3), 0);

  tune.play();
  EXPECT_EQ(loudestOver(3), 0);

  dance.play();  // From its own beginning, a good way from the tune.
  EXPECT_GT(loudestOver(3), 1000);
}

}  // namespace
