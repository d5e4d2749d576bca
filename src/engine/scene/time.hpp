#pragma once

#include <cstdint>

/// Game time. The wall clocks are `host().clock`.
namespace engine::Time {

/// The length of this frame, times the time scale.
float delta();
float unscaledDelta();
/// The sums of those since the start.
double now();
double unscaledNow();
std::uint64_t frame();

float scale();
void setScale(float scale);

}  // namespace engine::Time
