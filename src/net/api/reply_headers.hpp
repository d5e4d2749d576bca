#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/http.hpp"

namespace Myapi {

/// The body, converted from the character set that the reply names. Unchanged when it names none or does not keep to
/// it.
std::string bodyAsUtf8(const platform::HttpReply& reply);

/// UTC milliseconds since 1970 from exactly the form "Sun, 20 Dec 2026 07:20:03 GMT".
std::optional<std::int64_t> parseHttpDate(const std::string& text);

}  // namespace Myapi
