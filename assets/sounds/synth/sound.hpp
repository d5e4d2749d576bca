#pragma once

#include <filesystem>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTau = 2 * std::numbers::pi;

// A mono signal. Times are in seconds and levels in decibels below full scale.
class Sound {
 public:
  Sound() = default;
  // Samples `wave` for `length`, with both ends eased so that neither clicks.
  Sound(double length, const std::function<double(double time)>& wave);

  // Mixes `other` in from `at` on, growing as needed.
  Sound& add(double at, const Sound& other, double gain = 1);
  // Multiplies by a gain that changes over time.
  Sound& shape(const std::function<double(double time)>& gain);
  Sound& lowPass(double cutoff);
  Sound& highPass(double cutoff);
  // Adds a small room's echo; `wet` is its share and `decay` the time it takes to die away.
  Sound& reverb(double wet, double decay);
  // Ends the sound at `length`, fading over its last fifth.
  Sound& cut(double length);
  // Folds whatever rings on past `length` back onto the start, so that the sound repeats without a seam.
  Sound& loop(double length);
  // Removes any offset and scales the loudest sample to `level`.
  Sound& normalize(double level);

  // Writes 16-bit PCM; throws when the file cannot be written.
  void writeWav(const std::filesystem::path& path) const;

 private:
  std::vector<double> samples_;
};

// A two-pole filter whose frequency may move from sample to sample.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };
  Output operator()(double input, double frequency, double resonance = 0.7);

 private:
  double band_ = 0;
  double low_ = 0;
};

// Random numbers that are the same with every standard library, so that the files can be reproduced.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  double between(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }
  double noise() { return between(-1, 1); }
  unsigned seed() { return static_cast<unsigned>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace synth
