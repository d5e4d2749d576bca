/*
 * Works out where tubes and goals stand from their index and their number alone. Tubes take their
 * row length and spacing from a table by count; goals are set in rows of four by formula.
 */
#include "game/puzzle/board_layout.hpp"

namespace game {
namespace {

constexpr int kMostFullSizeTubes = 12;

struct Row {
  float firstX = 0, spacing = 0;
};

struct Layout {
  int rowLength;
  Row full;
  Row partial;  ///< Of a last row that is shorter.
};

// Counts that share a case differ only in the last row: 7 uses the partial one, 8 fills two full
// ones.
Layout layoutFor(int tubeCount, float ortho) {
  switch (tubeCount) {
    case 1: return {1, {2.5f, 0}};
    case 2: return {2, {1.5f, 2.25f}};
    case 3: return {3, {0.75f, 1.75f}};
    case 4: return {4, {0.75f, 1.5f}};
    case 5: return {5, {-0.5f, 1.5f}};
    case 6: return {4, {-0.1f, 1.75f}, {1.65f, 1.75f}};
    case 7:
    case 8: return {4, {-0.1f, 1.75f}, {0.9f, 1.75f}};
    case 9:
    case 10: return {5, {-0.65f, 1.6f}, {0.1f, 1.75f}};
    case 11:
    case 12: return {6, {-1, 1.4f}, {-0.25f, 1.4f}};
    case 13:
    case 14: return {7, {-1.1f, 1.2f}, {-0.6f, 1.2f}};
    default: {
      // For 15 and 16 tubes. At an `ortho` of 9 the spacing is 1.1 and the first x is -1.35.
      const float spacing = ortho / kNarrowScreenOrtho + 0.1f;
      const float firstX = -spacing - (ortho == kNarrowScreenOrtho ? 0.25f : 0.6f);
      return {8, {firstX, spacing}, {firstX + 0.5f, spacing}};
    }
  }
}

}  // namespace

std::optional<TubePlace> tubePlace(int id, int tubeCount, float ortho) {
  if (tubeCount < 1 || tubeCount > kMostTubes) return std::nullopt;
  const Layout layout = layoutFor(tubeCount, ortho);
  const int rowIndex = id / layout.rowLength;
  const bool isPartial = rowIndex == tubeCount / layout.rowLength;
  const Row& row = isPartial ? layout.partial : layout.full;
  // Of 7 tubes, 4, 5 and 6 get slots 1, 2 and 0 of the partial row. With 8 no id below the count
  // reaches that row, so the remainder by zero is not evaluated.
  const int slot = id % (isPartial ? tubeCount % layout.rowLength : layout.rowLength);
  return TubePlace{row.firstX + row.spacing * slot, rowIndex, row.spacing, tubeCount > kMostFullSizeTubes};
}

engine::Vec3 goalPlace(int index, int goalCount) {
  constexpr int kRowLength = 4;
  constexpr float kSpacing = 1.5f;
  const int row = index / kRowLength, leftOver = goalCount % kRowLength;

  // The fifth of 6 goals, index 4, is in a row of two: 2 + 0 - 0.35 = 1.65.
  const float x = row < goalCount / kRowLength ? kSpacing * (index % kRowLength)
                                               : (kRowLength - leftOver) + kSpacing * (index % leftOver) - 0.35f;
  float y = 0.75f + (row == 2 ? 2.15f : 2.25f) * row;
  // The order matters: four goals or fewer pass both tests, and the last one wins.
  if (goalCount <= 2 * kRowLength) y = row == 0 ? 1.475f : 3.425f;
  if (goalCount <= kRowLength) y = 2.45f;
  return {x, y, row};
}

}  // namespace game
