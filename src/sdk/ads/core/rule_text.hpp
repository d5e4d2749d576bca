#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.hpp"

// Reading the short texts that ad rules and placement names are made of.
namespace zuvizi::sdk::rule_text {

std::vector<std::string> splitNonEmpty(std::string_view text, char separator);

/// Throws `std::invalid_argument` for a text that is no decimal integer.
int requireInt(std::string_view text);
/// A number (rounded), a flag, null (0) or a text that reads as an integer. Throws `std::invalid_argument` otherwise.
int jsonInt(const platform::Json& value);

bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string withPrefix(std::string_view prefix, std::string_view name);

/// The nearest value that an int can hold.
int saturated(std::int64_t value);

}  // namespace zuvizi::sdk::rule_text
