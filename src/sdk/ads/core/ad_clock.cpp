/*
 * Combines the host's steady clock with the device's local clock into one time that does not run
 * backwards. The last reading of both is kept per world, and each call to now advances it.
 */
#include "sdk/ads/core/ad_clock.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/engine.hpp"
#include "sdk/ads/core/rule_text.hpp"
#include "sdk/platform/game_helper.hpp"

namespace zuvizi::sdk::ad_clock {
namespace {

struct Reading {
  std::int64_t steady = 0, local = 0;
};

}  // namespace

std::int64_t steadyMillis() { return std::llround(engine::host().clock.steadySeconds() * 1000); }

std::int64_t now() {
  auto& last = engine::perWorld<std::optional<Reading>>();
  const std::int64_t steady = steadyMillis(), device = GameHelper::CurrentTimeMilisReal();
  // After a reading of steady 500 and local 1000, a steady 700 gives at least 1200: a device clock
  // at 900 is ignored, while one at 5000 is followed.
  last = Reading{steady, last ? std::max(last->local + (steady - last->steady), device) : device};
  return last->local;
}

std::int64_t sinceMark(const engine::Stored<int>& mark, std::int64_t now) {
  if (mark() > now) mark.set(rule_text::saturated(now));
  return now - mark();
}

}  // namespace zuvizi::sdk::ad_clock
