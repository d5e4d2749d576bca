#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct HightScoreEntry {
  std::string userid, name, platform, country;
  int number_steps = 0, time_completed = 0, top = 0;
};

/// The scores that are kept on this device.
struct HighScores {
  std::vector<HightScoreEntry> listHighScoreEntry;

  /// A text that is no such table gives an empty one.
  static HighScores fromJson(std::string_view text);
  std::string toJson() const;
};

}  // namespace game
