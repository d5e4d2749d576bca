#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::ordered_json;

/// Never throws: text that is no JSON, or is nested absurdly deep, gives a value that `is_discarded()`.
Json parseJson(std::string_view text);

/// Compact text. Never throws: bytes that are no UTF-8 are replaced.
std::string dumpJson(const Json& value);

}  // namespace platform
