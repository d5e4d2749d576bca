/*
 * Past level 10, shows Tut if isShowRankTut() holds and sets TutisShow to false; otherwise hides
 * both Tut and its own object.
 */
#include "game/ranking/show_rank_tut.hpp"

#include "game/puzzle/prefs_utils.hpp"

namespace game {
namespace {

constexpr int kLastLevelWithoutHint = 10;

}  // namespace

void ShowRankTut::onEnable() {
  if (PrefsUtils::Level1() <= kLastLevelWithoutHint) return;
  if (PrefsUtils::isShowRankTut()) {
    PrefsUtils::TutisShow.set(false);
    Tut->show();
  } else {
    Tut->hide();
    object().hide();
  }
}

}  // namespace game
