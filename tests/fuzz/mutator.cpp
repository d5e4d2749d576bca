/*
 * Damages text and JSON in ways that follow from the seed alone. spoilText picks the path: JSON
 * lists and objects go through spoil, which changes places in the tree, and other text goes
 * through spoilBytes. The two meet again in extremeLike, which hands strings back to spoilText, so
 * JSON stored inside a string is damaged in its structure too. Since one random stream feeds all
 * choices, adding, dropping or reordering a draw changes what a seed produces.
 */
#include "fuzz/mutator.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

namespace test::fuzz {
namespace {

using platform::Json;
using namespace std::string_view_literals;

constexpr std::int64_t kMostInt = std::numeric_limits<int>::max(), kLeastInt = std::numeric_limits<int>::min();
// Entries are picked with equal chance, so the two limits, listed twice, come up twice as often as
// the others.
constexpr std::int64_t kIntegers[] = {kMostInt,
                                      kMostInt,
                                      kMostInt - 1,
                                      kLeastInt,
                                      kLeastInt,
                                      kLeastInt + 1,
                                      1'000'000'000,
                                      -1'000'000'000,
                                      2'147'483,
                                      100'000,
                                      1000,
                                      100,
                                      -100,
                                      -2,
                                      -1,
                                      0};
// Just outside int and at the ends of 64 bits. The sums are done in 64 bits and do not overflow.
constexpr std::int64_t kWideIntegers[] = {kMostInt + 1, kLeastInt - 1, std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::min()};
constexpr double kReals[] = {0.5, -0.5, 1e-45, 3.4e38, -3.4e38, 1e308, -1e308, 2147483647.5, 1e19};

// The zero byte needs the sv suffix, as a plain literal would end before it and give an empty
// token.
constexpr std::string_view kTokens[] = {
    ",",  ";",  "#",     "&",   ":",    "|",    ";s;", "cir:", "re:",      "\n",       "\r\n",   " ",       "\"",
    "\\", "{}", "{0}{",  "[",   "]",    "%s%n", "%",   "%FF",  "../../..", "/",        "\0"sv,   "nan",     "inf",
    "-",  "0x", "1e999", "<b>", "null", "é",    "水",  "🍹",    "\xff\xfe", "\xf0\x9f", "\u202e", "file:///"};
constexpr std::string_view kSeparators = ",;#&:|\n";
constexpr std::size_t kLongestText = 1 << 16, kMostCopies = 300;

// Lists the value itself first and then everything within it, so the result is never empty. The
// pointers hold only until the tree changes.
void collectPlaces(Json& value, std::vector<Json*>& places) {
  places.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& part : value) collectPlaces(part, places);
}

}  // namespace

std::size_t Mutator::amount(std::size_t most) {
  // First draws a power of two as the bound, then a number up to it. For most = 6 the bounds 1, 2,
  // 4 and 6 are equally likely, so nearly half the results are 1. For most = 0 the result is still
  // 1.
  return 1 + below(std::min(most, std::size_t{1} << below(std::bit_width(most) + 1)));
}

std::string Mutator::spoilText(std::string text) {
  Json value = platform::parseJson(text);
  if (value.is_structured()) {
    spoil(value);
    text = platform::dumpJson(value);
    // One time in ten the dumped JSON goes on to have its bytes damaged as well, which may leave
    // it unreadable.
    if (!oneIn(10)) return text;
  }
  for (std::size_t left = amount(6); left > 0; --left) spoilBytes(text);
  return text;
}

void Mutator::spoil(Json& value) {
  std::vector<Json*> places;
  collectPlaces(value, places);
  // With 10 places there are 1 to 6 rounds, more often few than many.
  for (std::size_t left = amount(places.size() / 2 + 1); left > 0; --left) {
    Json& place = *pick(places);
    if (place.is_structured() && !place.empty()) {
      // Skipped half the time, which leaves more of the structure whole; such a round changes
      // nothing.
      if (oneIn(2)) spoilList(place);
    } else {
      place = extremeLike(place);
    }
    // The change may have moved or freed values that the old pointers refer to.
    places.clear();
    collectPlaces(value, places);
  }
}

Json Mutator::extremeLike(const Json& value) {
  if (oneIn(20)) return anyValue();
  if (value.is_string()) return oneIn(8) ? std::string() : spoilText(value.get<std::string>());
  // Has to come before is_number, which holds for floats too.
  if (value.is_number_float()) return pick(kReals);
  if (value.is_number()) return extremeInteger();
  return anyValue();
}

// The list must not be empty, as there would be no part to choose.
void Mutator::spoilList(Json& list) {
  const auto part = std::next(list.begin(), static_cast<std::ptrdiff_t>(below(list.size())));
  if (oneIn(10)) {
    list = anyValue();
  } else if (list.is_object() || oneIn(3)) {
    list.erase(part);
  } else if (oneIn(3)) {
    std::swap(*part, list.front());
  } else if (const Json copy = *part; platform::dumpJson(list).size() < kLongestText) {
    // The size of the copy limits the number: a part of 1000 bytes is added at most 65536 / 1000 +
    // 1 = 66 times, a tiny one at most 300 times.
    list.insert(list.end(), amount(std::min(kMostCopies, kLongestText / platform::dumpJson(copy).size() + 1)), copy);
  }
}

void Mutator::spoilBytes(std::string& text) {
  // May equal the length, which stands for the end of the text.
  const std::size_t at = below(text.size() + 1);
  // The field runs from here through the next separator, or to the end if there is none: in
  // "ab,cd" from 1 it is "b,", length 2. For an empty text the size less one wraps round and the
  // added one brings it back to 0.
  const std::size_t fieldLength = std::min(text.find_first_of(kSeparators, at), text.size() - 1) + 1 - at;
  switch (below(10)) {
    case 0: text.resize(at); break;
    case 1: text.erase(at, fieldLength); break;
    case 2: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
    case 3:
    case 4: text.insert(at, pick(kTokens)); break;
    case 5: {
      const std::string piece = oneIn(2) ? text.substr(at, fieldLength) : std::string(pick(kTokens));
      // The length is tested before each insertion, so the text may pass the limit by one piece.
      for (std::size_t left = amount(kMostCopies); left > 0 && text.size() < kLongestText; --left) {
        text.insert(at, piece);
      }
      break;
    }
    default: {
      constexpr std::string_view kDigits = "0123456789";
      const std::size_t first = std::min(text.find_first_of(kDigits, at), text.size());
      // Swaps the next run of digits for another number and leaves a minus sign in front of it
      // standing. Without any digit ahead, first is the end and the number is appended.
      text.replace(first, text.find_first_not_of(kDigits, first) - first, std::to_string(extremeInteger()));
    }
  }
}

std::int64_t Mutator::extremeInteger() {
  if (oneIn(20)) return pick(kWideIntegers);
  // A third of the time a small count from 1 to 64, which a reader is more likely to accept and
  // act on.
  return oneIn(3) ? static_cast<std::int64_t>(amount(64)) : pick(kIntegers);
}

Json Mutator::anyValue() {
  switch (below(8)) {
    case 0: return nullptr;
    case 1: return oneIn(2);
    case 2: return pick(kReals);
    case 3: return Json::array();
    case 4: return Json::object();
    case 5: return std::string(pick(kTokens));
    // A number written as a string, the wrong type for a reader that expects either a number or a
    // word.
    case 6: return std::to_string(extremeInteger());
    default: return extremeInteger();
  }
}

}  // namespace test::fuzz
