#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/json.hpp"

/// Reading the activated remote configuration. Whatever does not convert throws `ConversionError`, which ends the
/// parse.
namespace zuvizi::sdk::remote {

using platform::Json;

struct ConversionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Empty for a key that is not defined.
std::string text(const std::string& key);
/// The key's JSON object; nothing when its text is empty.
std::optional<Json> object(const std::string& key);

/// A number, or a text that holds one, with halves rounded to even.
int asInt(const Json& value);
/// Null reads as empty.
std::string asText(const Json& value);
const Json& asObject(const Json& value);
const Json& asList(const Json& value);
/// A member that must be there.
const Json& member(const Json& object, const std::string& name);

/// Decimal texts, with blanks allowed around them.
std::int64_t parseInteger(std::string_view text);
double parseNumber(std::string_view text);

}  // namespace zuvizi::sdk::remote
