#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/slots.hpp"

namespace game {

/// One tube of a level.
struct Data {
  Slots _items{};

  bool operator==(const Data&) const = default;
};

struct LevelData {
  LevelData() = default;
  /// That many empty tubes and goals.
  explicit LevelData(int tubeCount) : requireData(tubeCount), data(tubeCount) {}

  std::vector<Data> requireData;  ///< The goal tubes, which are only shown.
  std::vector<Data> data;         ///< The playable tubes.

  bool operator==(const LevelData&) const = default;
};

/// Nothing for a text that is no level file, has no liquid or more tubes than a board has room for, holds a tube that
/// is not four slots of known colours, or has a colour that does not fill whole tubes.
std::optional<LevelData> parseLevel(std::string_view text);
std::string levelFileText(const LevelData& level);

}  // namespace game
