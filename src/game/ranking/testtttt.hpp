#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/ranking/player_infomation.hpp"

namespace game {

class DailyLevel;
class PlayerList;

/// The rank-up animation: the player's row grows, climbs the list and settles, and those that it passed step down. It
/// goes on while the ranking screen is hidden.
class testtttt : public engine::Component {
 public:
  engine::Ref<PlayerList> playerList;
  engine::Ref<DailyLevel> dailyLevel;
  engine::Ref<engine::ui::ScrollList> scrollView;
  engine::Ref<PlayerInfomation> player;  ///< The pinned row.
  float time = 10;                       ///< Seconds for each place that is passed.
  engine::Ease eeee = engine::Ease::Linear;
  engine::Action onArrival;  ///< For the fanfare.

  int newPos = 0;  ///< The place that the daily level's last result has earned and not yet taken; else 0.

  /// Takes `newPos`, if there is one.
  void AnimUpRank();
  /// Jumps to the end of a move that is running or still to come.
  void finish();
  void scrollToRank(int rank);

  void onEnable() override;

 private:
  void play(float seconds, std::function<void(float)> pose, engine::Action next);
  void skipToEnd();
  void climb();
  void settle();
  void handOutBackgrounds();

  engine::Ref<PlayerInfomation> myRank;  ///< The row that moves.
  std::vector<engine::Ref<PlayerInfomation>> passed_;
  int from_ = 0, to_ = 0;
  engine::Tween phase_;
};

}  // namespace game
