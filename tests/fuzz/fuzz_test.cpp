/*
 * Runs the fuzz targets as ordinary parameterised tests: the kept cases first, then a short fixed
 * range of seeds. Checks run within the test process, and an exception becomes a text to compare
 * with the empty string.
 */
#include <gtest/gtest.h>

#include "fuzz/targets.hpp"
#include "platform/files.hpp"

namespace test::fuzz {

// Googletest finds this through Target's namespace and prints the name in place of the object's
// bytes.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

constexpr std::uint64_t kPlayedInputs = 2;

class Fuzz : public testing::TestWithParam<Target> {
 protected:
  static std::string failureOn(const std::string& input, bool alsoPlay) {
    try {
      GetParam().check(input, alsoPlay);
      return {};
    } catch (const std::exception& error) {
      return error.what();
    }
  }
};

TEST_P(Fuzz, TheKeptCasesAndTheFirstSeedsPass) {
  const Target& target = GetParam();
  for (const auto& file : target.cases()) EXPECT_EQ(failureOn(platform::readFile(file).value(), true), "") << file;

  const std::vector<std::string> samples = target.samples();
  // Exactly two inputs are played: with playEvery at 50, seeds 0 to 99 are tried and 0 and 50
  // played.
  for (std::uint64_t seed = 0; seed < kPlayedInputs * target.playEvery; ++seed) {
    ASSERT_EQ(failureOn(target.inputOf(seed, samples), seed % target.playEvery == 0), "") << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz, testing::ValuesIn(targets().begin(), targets().end()), [](const auto& info) {
  std::string name(info.param.name);
  // Test names may hold only letters, digits and underscores.
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace test::fuzz
