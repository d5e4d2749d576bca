/*
 * Runs a small share of the soak as ordinary tests: three game minutes of random play for each
 * seed from 1 to 6, and as many kill seeds, from 0, as there are errands.
 */
#include <gtest/gtest.h>

#include "soak/errands.hpp"
#include "soak/kills.hpp"
#include "soak/random_player.hpp"

namespace test::soak {
namespace {

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNoRuleAndMeetsNoDeadEnd) { EXPECT_NO_THROW(playAtRandom(GetParam(), {.minutes = 3})); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 7));

using Kill = testing::TestWithParam<std::size_t>;

TEST_P(Kill, LosesNothing) { EXPECT_NO_THROW(killAndRestart(GetParam())); }

INSTANTIATE_TEST_SUITE_P(EachErrand, Kill, testing::Range<std::size_t>(0, errands().size()));

}  // namespace
}  // namespace test::soak
