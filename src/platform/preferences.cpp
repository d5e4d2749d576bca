#include "platform/preferences.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/log.hpp"

namespace platform {
namespace {

constexpr std::size_t kLoggedTextLength = 40;
constexpr std::string_view kBlanks = " \t\r\n";

/// The finite number that a text spells in decimal, with or without a sign, in full and with nothing else but blanks
/// around it.
std::optional<double> numberIn(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
  // A sign for plus, which some tools write and the parser below does not take, stands before the digits alone.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  const char* const end = text.data() + text.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Not the words for infinity and for no number, which it also knows.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> intFrom(double number) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(number) || (std::isfinite(number) && std::trunc(number) != number)) return std::nullopt;
  return static_cast<int>(std::clamp(number, double{Limits::min()}, double{Limits::max()}));
}

std::optional<int> intFrom(const Preferences::Value& stored) {
  using Limits = std::numeric_limits<int>;
  if (const auto* whole = std::get_if<std::int64_t>(&stored))
    return static_cast<int>(std::clamp<std::int64_t>(*whole, Limits::min(), Limits::max()));
  if (const auto* real = std::get_if<double>(&stored)) return intFrom(*real);
  const std::optional<double> number = numberIn(std::get<std::string>(stored));
  return number ? intFrom(*number) : std::nullopt;
}

std::optional<float> floatFrom(const Preferences::Value& stored) {
  constexpr double kMost = std::numeric_limits<float>::max();
  std::optional<double> number;
  if (const auto* whole = std::get_if<std::int64_t>(&stored)) number = static_cast<double>(*whole);
  if (const auto* real = std::get_if<double>(&stored)) number = *real;
  if (const auto* text = std::get_if<std::string>(&stored)) number = numberIn(*text);
  if (!number || std::isnan(*number)) return std::nullopt;
  return static_cast<float>(std::clamp(*number, -kMost, kMost));
}

/// The shortest text that reads back as the same number.
template <class Number>
std::string textOf(Number number) {
  char text[32];
  return {text, std::to_chars(std::begin(text), std::end(text), number).ptr};
}

/// A number as its decimal text, and a text quoted and cut short, for the log.
std::string describe(const Preferences::Value& stored) {
  if (const auto* whole = std::get_if<std::int64_t>(&stored)) return textOf(*whole);
  if (const auto* real = std::get_if<double>(&stored)) return textOf(*real);
  const std::string& text = std::get<std::string>(stored);
  return "'" + text.substr(0, kLoggedTextLength) + (text.size() > kLoggedTextLength ? "...'" : "'");
}

}  // namespace

void Preferences::report(std::string_view key, const Value& stored, std::string_view what) const {
  if (reported_.emplace(key).second) {
    log(LogLevel::Warning, "the stored value of \"" + std::string(key) + "\" (" + describe(stored) +
                               ") cannot be read as " + std::string(what) +
                               ", and reads as its default until it is written");
  }
}

void Preferences::reportUnreadable(std::string_view key, std::string_view what) const {
  if (const Value* stored = find(key)) report(key, *stored, what);
}

template <class T>
T Preferences::unreadable(std::string_view key, const Value& stored, T fallback) const {
  report(key, stored, "this key's value");
  return fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const {
  const Value* stored = find(key);
  if (!stored) return fallback;
  const std::optional<int> value = intFrom(*stored);
  return value ? *value : unreadable(key, *stored, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  const Value* stored = find(key);
  if (!stored) return fallback;
  const std::optional<float> value = floatFrom(*stored);
  return value ? *value : unreadable(key, *stored, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
  const Value* stored = find(key);
  if (!stored) return std::string(fallback);
  const auto* text = std::get_if<std::string>(stored);
  return text ? *text : describe(*stored);
}

}  // namespace platform
