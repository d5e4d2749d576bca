#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test::fuzz {

class Mutator;
class Visit;

/// One kind of outside input. `read` and `play` throw when the game fails on it; refusing it is no failure.
struct Target {
  std::string_view name;
  /// Makes an input of a sample.
  std::string (*spoil)(const std::string& sample, Mutator& mutator);
  /// The readers alone, which is quick. Null when only the whole game reads it.
  void (*read)(const std::string& input);
  /// Gives the input to the whole game, and plays where it shows.
  void (*play)(const std::string& input, Visit& visit);
  /// Of the seeds, each multiple of this is played as well as read.
  std::uint64_t playEvery = 1;
  /// Adds what the sample files cannot know.
  void (*completeSamples)(std::vector<std::string>& samples) = nullptr;

  /// The good inputs under `samples/<name>`.
  std::vector<std::string> samples() const;
  /// The files under `cases/<name>`: inputs on which the game once failed.
  std::vector<std::filesystem::path> cases() const;

  std::string inputOf(std::uint64_t seed, std::span<const std::string> samples) const;
  void check(const std::string& input, bool alsoPlay) const;
};

std::span<const Target> targets();

}  // namespace test::fuzz
