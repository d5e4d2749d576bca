#include "game/ranking/day_count.hpp"

#include <chrono>

namespace game {
namespace {

std::optional<std::chrono::sys_days> dayOf(const platform::DateTime& date) {
  // The calendar types would wrap what is out of their range.
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
    return std::nullopt;
  }
  const auto day = std::chrono::year(date.year) / date.month / date.day;
  if (!day.ok()) return std::nullopt;
  return day;
}

}  // namespace

std::optional<int> daysBetween(const platform::DateTime& from, const platform::DateTime& to) {
  const auto first = dayOf(from), last = dayOf(to);
  if (!first || !last) return std::nullopt;
  return static_cast<int>((*last - *first).count());
}

}  // namespace game
