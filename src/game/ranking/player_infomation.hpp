#pragma once

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "net/api/records.hpp"

namespace game {

/// One row of the ranking.
class PlayerInfomation : public engine::Component {
 public:
  std::string userId, platform, country, userName;
  int stepCount = 0, timers = 0, point = 0, rankPlayer = 0;

  engine::Ref<engine::ui::Image> BGRank;  ///< Empty on the pinned row, whose background never changes.
  engine::Ref<engine::ui::Image> Flag, medal;
  engine::Ref<engine::ui::Label> txtRank, txtName, txtStep, txtPoint, txtTime;
  engine::Ref<engine::Object> rank150;  ///< The pinned row's mark of a rank beyond the list's usual end.

  /// Takes the entry's values, and redraws.
  void show(const Myapi::Info& entry);
  void showScore(int points, int moves);
  /// The number and its medal; the background stays.
  void showRank(int rank);

  void DisplayInfor();
  void DisPlayBg();
  /// Marks it as the player's own.
  void DisplayMyRank();
  void DisPlayFlag(const std::string& countryName);
  static std::string DisplayTime(float t);
};

/// The country that the player's results are sent under.
std::string playerCountry();

}  // namespace game
