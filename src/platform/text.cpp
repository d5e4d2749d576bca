/*
 * String helpers that work on bytes and need no locale, so text beyond ASCII passes through
 * unharmed.
 */
#include "platform/text.hpp"

#include <algorithm>

namespace platform {
namespace {

std::string withLettersMoved(std::string_view text, char fromA, char toA) {
  std::string moved(text);
  for (char& c : moved) {
    // Shifts by the distance between the cases: 'b' is 98, and 98 - 97 + 65 is 66, 'B'.
    if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
  }
  return moved;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // What follows the last separator, perhaps nothing: "a,,b," gives "a", "", "b" and "".
  pieces.emplace_back(text);
  return pieces;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // In a text of blanks alone the search finds npos, and min turns that into removing everything.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For an empty text npos + 1 wraps to 0, which leaves it empty.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::size_t characterCount(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character, so the two bytes of "é" count once.
  return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

std::string lowerCase(std::string_view text) { return withLettersMoved(text, 'A', 'a'); }

std::string upperCase(std::string_view text) { return withLettersMoved(text, 'a', 'A'); }

}  // namespace platform
