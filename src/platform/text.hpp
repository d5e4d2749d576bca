#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trimmed(std::string_view text);
/// Of UTF-8 text.
std::size_t characterCount(std::string_view text);

/// For codes and keys: only ASCII letters change.
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

/// A decimal number that is the whole text, but for blanks around it. Nothing when it is not, or does not fit.
template <class Number = int>
std::optional<Number> parseNumber(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// How log lines spell a flag.
constexpr std::string_view flagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace platform
