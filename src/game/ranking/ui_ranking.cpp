/*
 * Connects the four buttons of the ranking screen at start; Back hides the screen, shows UIIngame
 * again and clears the IsWait flag of GameManager.
 */
#include "game/ranking/ui_ranking.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/ranking/daily_level.hpp"

namespace game {

void UIRanking::onStart() {
  BtnBack->onClick(owned(&UIRanking::OnButtonBack));
  BtnWorld->onClick(owned(&UIRanking::OnButtonWorld));
  BtnCountry->onClick(owned(&UIRanking::OnButtonCountry));
  BtnFriend->onClick(owned(&UIRanking::OnButtonFriend));
}

void UIRanking::OnButtonBack() {
  engine::log("back");
  // The replay button is brought back only while IsWinDaily is set; otherwise its state is left
  // alone.
  if (GameManager::Instance->IsWinDaily) dailyLevel->buttonRePlay->object().show();
  GameManager::Instance->IsWait = false;
  UIIngame->show();
  object().hide();
}

void UIRanking::OnButtonWorld() { engine::log("world"); }
void UIRanking::OnButtonCountry() { engine::log("country"); }
void UIRanking::OnButtonFriend() { engine::log("friend"); }

}  // namespace game
