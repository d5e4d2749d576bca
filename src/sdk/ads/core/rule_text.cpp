/*
 * Reads and rewrites the short texts of ad rules, with `requireInt` and `jsonInt` throwing when a
 * value can't be taken as an integer.
 */
#include "sdk/ads/core/rule_text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/text.hpp"

namespace zuvizi::sdk::rule_text {
namespace {

using IntLimits = std::numeric_limits<int>;

}  // namespace

std::vector<std::string> splitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = platform::split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

int requireInt(std::string_view text) {
  if (const auto value = platform::parseNumber(text)) return *value;
  throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
}

int jsonInt(const platform::Json& value) {
  if (value.is_null()) return 0;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return requireInt(value.get_ref<const std::string&>());
  if (value.is_number()) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::nearbyint(value.get<double>());
    // Checked as a double, since casting one outside an int's range is undefined. NaN fails both
    // comparisons and throws below.
    if (whole >= IntLimits::min() && whole <= IntLimits::max()) return static_cast<int>(whole);
  }
  throw std::invalid_argument(fmt::format("{} is not an integer", platform::dumpJson(value)));
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // Moves past what was put in, so a `to` that contains `from` isn't replaced again. `from` must
  // not be empty, since it would match everywhere.
  for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

std::string withPrefix(std::string_view prefix, std::string_view name) {
  return fmt::format("{}{}", name.starts_with(prefix) ? "" : prefix, name);
}

int saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, IntLimits::min(), IntLimits::max()));
}

}  // namespace zuvizi::sdk::rule_text
