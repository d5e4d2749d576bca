#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Text that mixes the directions of its scripts, by the Unicode bidirectional algorithm.
namespace engine {

/// Of one paragraph: each character's embedding level, even where it reads from the left and odd where it reads from
/// the right, and the paragraph's own, set by its first strong character (from the left when there is none).
struct BidiLevels {
  std::vector<std::uint8_t> levels;
  std::uint8_t paragraph = 0;
};

BidiLevels bidiLevels(std::u32string_view paragraph);

/// What stands for the character where it reads from the right: a bracket that faces the other way, or itself.
char32_t mirroredForRightToLeft(char32_t code);

/// From the left, the indices of the pieces of a line at these levels, in the order in which they are shown.
std::vector<std::size_t> displayOrder(std::span<const std::uint8_t> levels);

}  // namespace engine
