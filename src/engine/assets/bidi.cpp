#include "engine/assets/bidi.hpp"

#include <fribidi/fribidi.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Below this every character is strong from the left or neutral, so that all of a text has level 0.
constexpr char32_t kFirstFromTheRight = 0x0590;

}  // namespace

BidiLevels bidiLevels(std::u32string_view paragraph) {
  BidiLevels bidi{std::vector<std::uint8_t>(paragraph.size(), 0)};
  if (std::ranges::all_of(paragraph, [](char32_t code) { return code < kFirstFromTheRight; })) return bidi;

  const std::vector<FriBidiChar> text(paragraph.begin(), paragraph.end());
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data())) {
    return bidi;
  }
  std::ranges::transform(levels, bidi.levels.begin(), [](FriBidiLevel level) { return std::uint8_t(level); });
  bidi.paragraph = FRIBIDI_IS_RTL(direction) ? 1 : 0;
  return bidi;
}

char32_t mirroredForRightToLeft(char32_t code) {
  FriBidiChar mirrored = code;
  return fribidi_get_mirror_char(code, &mirrored) ? mirrored : code;
}

std::vector<std::size_t> displayOrder(std::span<const std::uint8_t> levels) {
  std::vector<std::size_t> order(levels.size());
  std::iota(order.begin(), order.end(), 0);
  if (levels.empty()) return order;
  // From the highest level down to the lowest odd one, each stretch at that level or above turns round.
  const auto [lowest, highest] = std::ranges::minmax(levels);
  for (int level = highest; level >= (lowest | 1); --level) {
    const auto below = [&](std::size_t index) { return levels[index] < level; };
    for (auto start = order.begin(); start != order.end();) {
      start = std::find_if_not(start, order.end(), below);
      const auto end = std::find_if(start, order.end(), below);
      std::reverse(start, end);
      start = end;
    }
  }
  return order;
}

}  // namespace engine
