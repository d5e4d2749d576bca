#pragma once

#include <cstdint>

#include "engine/stored.hpp"

// The clocks of the ads. The device's clock goes back an hour at the end of summer time and on a trip west, and the
// player may set it either way, while every spacing and ad-free span of the ads counts from a moment that they
// remember. So no gate reads the device's clock itself: each takes its moments and its now from `now`, which never goes
// back, and a wait that counts from one lasts its own length at most. Moments that must outlive a run (the first
// launch, the start of an ad-free span) are stored, and a run that begins after the clock went back may find one ahead
// of `now`: they are read through `sinceMark`, which takes such a moment as now. The daily caps count days that the
// shell has seen begin, not moments, and are not read here.
namespace zuvizi::sdk::ad_clock {

/// Milliseconds of the host's steady clock, which never jumps: for delays. Safe from any thread.
std::int64_t steadyMillis();

/// Milliseconds of the device's local clock as the ads read it: from the world's start on it runs with the steady
/// clock, and it follows the device's clock when that is set forward, never back. Main thread only.
std::int64_t now();
inline std::int64_t nowSeconds() { return now() / 1000; }
inline std::int64_t nowMinutes() { return now() / 60000; }

/// How long ago a stored moment was, in its own unit, at `now` in that unit. A moment ahead of `now` counts as now and
/// is stored so.
std::int64_t sinceMark(const engine::Stored<int>& mark, std::int64_t now);

}  // namespace zuvizi::sdk::ad_clock
