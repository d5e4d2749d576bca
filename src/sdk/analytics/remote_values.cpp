/*
 * Reads remote values as text and converts them strictly to the types the parsers need. The
 * converters share refuse, which throws a ConversionError that quotes the value. An absent key is
 * no error for object, but a missing member is one for member.
 */
#include "sdk/analytics/remote_values.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/scene/world.hpp"
#include "platform/analytics_sdks.hpp"
#include "platform/text.hpp"

namespace zuvizi::sdk::remote {
namespace {

// The quoted value is cut to 60 characters, which keeps a large document out of the message.
[[noreturn]] void refuse(const Json& value, std::string_view wanted) {
  throw ConversionError(fmt::format("{:.60} is not {}", platform::dumpJson(value), wanted));
}

template <class Number>
Number parse(std::string_view text, std::string_view wanted) {
  const auto number = platform::parseNumber<Number>(text);
  if (!number) refuse(text, wanted);
  return *number;
}

}  // namespace

std::string text(const std::string& key) { return engine::sdk<platform::RemoteConfig>().value(key); }

std::optional<Json> object(const std::string& key) {
  const std::string value = text(key);
  if (value.empty()) return std::nullopt;
  Json decoded = platform::parseJson(value);
  if (!decoded.is_object()) throw ConversionError(key + " is not a JSON object");
  return std::make_optional(std::move(decoded));
}

int asInt(const Json& value) {
  constexpr std::string_view kWanted = "a 32-bit integer";
  if (!value.is_number() && !value.is_string()) refuse(value, kWanted);
  // Numbers and numeric texts take the same path and are rounded: "7.6" gives 8, and in the
  // default rounding mode 2.5 gives 2.
  const double rounded = std::nearbyint(value.is_string() ? parseNumber(asText(value)) : value.get<double>());
  // Checked while still a double, because casting a value outside the range of int is undefined.
  // NaN fails both comparisons and is refused too.
  const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
  if (!fits) refuse(value, kWanted);
  return static_cast<int>(rounded);
}

std::string asText(const Json& value) {
  if (value.is_null()) return {};
  if (!value.is_string()) refuse(value, "a text");
  return value.get<std::string>();
}

const Json& asObject(const Json& value) {
  if (!value.is_object()) refuse(value, "an object");
  return value;
}

const Json& asList(const Json& value) {
  if (!value.is_array()) refuse(value, "a list");
  return value;
}

// Returns a reference into the given object, so that object must outlive the result. A member that
// is present but null is returned, not refused.
const Json& member(const Json& object, const std::string& name) {
  if (!asObject(object).contains(name)) throw ConversionError(fmt::format("\"{}\" is missing", name));
  return object.at(name);
}

std::int64_t parseInteger(std::string_view text) { return parse<std::int64_t>(text, "an integer"); }

double parseNumber(std::string_view text) { return parse<double>(text, "a number"); }

}  // namespace zuvizi::sdk::remote
