/*
 * Fills a table of words from the seed, then makes each number by subtracting two entries and
 * writing the result back. Each draw changes the state, so results depend on the number and order
 * of calls.
 */
#include "game/puzzle/seeded_random.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace game {
namespace {

constexpr int kBig = 2147483647;
constexpr int kSeed = 161803398;
constexpr int kWords = 55;

int lifted(int value) { return value < 0 ? value + kBig : value; }
int difference(int a, int b) { return wrapped(std::int64_t{a} - b); }

}  // namespace

SeededRandom::SeededRandom(int seed) {
  // Widened first, because the lowest int has no positive counterpart in 32 bits.
  const auto subtraction = static_cast<int>(std::min<std::int64_t>(std::abs(std::int64_t{seed}), kBig));
  int previous = state_[kWords] = kSeed - subtraction;
  int next = 1;
  for (int i = 1; i < kWords; ++i) {
    // 21 and 55 share no factor, so the steps reach entries 1 to 54 once each; step 3 lands on 63
    // % 55 = 8.
    int& word = state_[21 * i % kWords];
    word = next;
    next = lifted(difference(previous, next));
    previous = word;
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i <= kWords; ++i) state_[i] = lifted(difference(state_[i], state_[1 + (i + 30) % kWords]));
  }
}

int SeededRandom::InternalSample() {
  p_ = p_ % kWords + 1;
  q_ = q_ % kWords + 1;
  const int sample = difference(state_[p_], state_[q_]);
  // Stepping down from kBig keeps the scaled sample in `Next` below 1, and so its upper bound out
  // of reach.
  return state_[p_] = lifted(sample == kBig ? sample - 1 : sample);
}

int SeededRandom::Next(int minValue, int maxValue) {
  if (minValue > maxValue) throw std::invalid_argument("a random range runs backwards");
  const double sample = InternalSample() * (1.0 / kBig);
  const auto range = static_cast<double>(std::int64_t{maxValue} - minValue);
  return wrapped(static_cast<std::int64_t>(sample * range) + minValue);
}

}  // namespace game
