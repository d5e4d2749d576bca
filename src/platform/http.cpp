/*
 * Builds HTTP replies and converts text to and from percent escapes, byte by byte and without
 * regard to character encoding.
 */
#include "platform/http.hpp"

#include <fmt/format.h>

#include <charconv>

namespace platform {
namespace {

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

HttpReply HttpReply::answered(int status, std::string body) {
  // Dividing drops the last two digits, so 204 gives 2 and no error, while 404 gives "HTTP 404",
  // which makes `ok()` false.
  return {status, std::move(body), status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
}

std::string percentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (isUnreserved(c)) {
      encoded += c;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string percentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both digits must exist and parse: "%41" becomes "A", while "%4" and "%4G" keep their percent
    // sign.
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace platform
