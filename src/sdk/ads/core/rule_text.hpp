#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.hpp"

// Reading the short texts that ad rules and placement names are made of.
namespace zuvizi::sdk::rule_text {

/// Empty pieces included: an empty text gives one.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> splitNonEmpty(std::string_view text, char separator);

/// Decimal, with an optional sign and white space around it.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
/// Throws `std::invalid_argument` for what `parseInt` refuses.
int requireInt(std::string_view text);
/// A number (rounded), a flag, null (0) or a text that reads as an integer. Throws `std::invalid_argument` otherwise.
int jsonInt(const platform::Json& value);

bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string withPrefix(std::string_view prefix, std::string_view name);
inline const char* flagText(bool flag) { return flag ? "True" : "False"; }

/// The nearest value that an int can hold.
int saturated(std::int64_t value);

}  // namespace zuvizi::sdk::rule_text
