#include "game/puzzle/pour_stream.hpp"

#include "engine/scene/time.hpp"
#include "game/puzzle/tube.hpp"

namespace game {
namespace {

constexpr float kFallShareOfLife = 0.11f;

}  // namespace

void PourStream::play(Tube& into, float seconds) {
  target = into;
  elapsed_ = 0;
  duration_ = seconds;
  object().show();
}

// The levels in both tubes ease out along a sine, and this is how fast they move.
float PourStream::flow() const { return isPlaying() ? std::cos(elapsed_ / duration_ * engine::kPi / 2) : 0; }

float PourStream::head() const { return fallen(elapsed_); }

float PourStream::tail() const { return fallen(elapsed_ - duration_ + lifeTime * kFallShareOfLife); }

float PourStream::fallen(float seconds) const {
  const float share = std::clamp(seconds / (lifeTime * kFallShareOfLife), 0.f, 1.f);
  return share * (1 + share) / 2;
}

void PourStream::onFrame() { elapsed_ += engine::Time::delta(); }

}  // namespace game
