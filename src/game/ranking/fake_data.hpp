#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.hpp"
#include "net/api/records.hpp"

namespace game {

/// Makes up the players that fill the ranking below the real ones.
class FakeData : public engine::Component {
 public:
  std::string text;                      ///< Their names, with one space between two.
  std::vector<std::string> CountryCode;  ///< Must not be empty.
  Myapi::PlayerData PlayerData{.data = std::vector<Myapi::Info>()};

  /// Makes every name available again.
  void Split();
  /// Adds players whose points lie in the third below `maxPoint`, which counts in hundreds.
  void SpawnLis(int count, int maxPoint);
  /// Orders the first `count` by points, and ranks them from `minRank + 1`.
  void PlayerSorting(int count, int minRank);

  void onStart() override { Split(); }

 private:
  std::string drawName();

  std::vector<std::string> textSplit;
  std::vector<std::string> fakeName;  ///< Those that are not in use yet.
};

}  // namespace game
