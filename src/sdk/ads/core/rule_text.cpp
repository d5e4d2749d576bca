#include "sdk/ads/core/rule_text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zuvizi::sdk::rule_text {
namespace {

using IntLimits = std::numeric_limits<int>;

template <class Integer>
std::optional<Integer> parseInteger(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Integer value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> splitNonEmpty(std::string_view text, char separator) {
  std::vector<std::string> pieces = split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::optional<int> parseInt(std::string_view text) { return parseInteger<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parseInteger<std::int64_t>(text); }

int requireInt(std::string_view text) {
  if (const auto value = parseInt(text)) return *value;
  throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
}

int jsonInt(const platform::Json& value) {
  if (value.is_null()) return 0;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return requireInt(value.get_ref<const std::string&>());
  if (value.is_number()) {
    const double whole = std::nearbyint(value.get<double>());
    if (whole >= IntLimits::min() && whole <= IntLimits::max()) return static_cast<int>(whole);
  }
  throw std::invalid_argument(fmt::format("{} is not an integer", platform::dumpJson(value)));
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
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
