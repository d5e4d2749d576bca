/*
 * Converts between UTF-8 bytes and code points, reading input that is not well formed as U+FFFD.
 */
#include "engine/utf8.hpp"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) {
      decoded += lead;
      continue;
    }
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    // A byte that does not continue the character ends it early and is read afresh as the next
    // lead. Stopping at 4 keeps `read` within `kLeast`.
    for (; read < length && read < 4 && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
      code = code << 6 | (text[at++] & 0x3F);
    }
    // Overlong forms are refused: C0 80 would give 0, below the 0x80 where two bytes begin.
    const bool whole = length > 1 && read == length && code >= kLeast[read];
    decoded += whole && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? code : kReplacement;
  }
  return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t code : text) {
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // U+20AC has a tail of 2: E2 comes first, then 82 and AC.
    encoded += static_cast<char>(kLeads[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return encoded;
}

}  // namespace engine
