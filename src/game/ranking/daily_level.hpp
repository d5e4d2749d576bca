#pragma once

#include <vector>

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "net/api/records.hpp"

namespace game {

class EnterName;
class PlayerList;
class ResultOutbox;
class testtttt;

/// The HUD and the course of a daily run, from the name gate to the ranking screen.
class DailyLevel : public engine::Component {
 public:
  engine::Ref<game::PlayerList> PlayerList;
  engine::Ref<game::testtttt> testtttt;
  engine::Ref<ResultOutbox> outbox;  ///< Sends each won run until the server confirms it.
  engine::Ref<game::EnterName> EnterName;
  engine::Ref<engine::ui::Label> TxtMoveCount, TxtTimers;
  engine::Ref<engine::ui::Button> buttonBack, buttonShowRank, buttonSetting, buttonRePlay, buttonRestart;
  /// Off while a panel or the loading screen is up. `buttonBack` is not among them: it is the way out of the name gate.
  std::vector<engine::Ref<engine::ui::Button>> ingameButtons;
  engine::Ref<engine::Object> BtnUndo, BtnRestart;
  engine::Ref<engine::Object> UIIngame, ShowRank, NormalLevel, NameExist, NameEmpty;

  bool isPlay = false;
  int m = 0;           ///< The moves of this run.
  Myapi::Info myInfo;  ///< The last win.
  bool test = false;   ///< For developers: plays as the list's `myID`, and sends nothing.

  void AddMove();
  /// Readies the HUD for a new run.
  void ResetTime();
  /// Shows or hides the undo and restart buttons.
  void DisableBtn(bool status);
  void SetEnableIngameButtons(bool status);
  /// The days since the stored date, which then becomes today. A clock that was set back counts nothing and leaves the
  /// date, so that no day is counted twice.
  int CountDayPassed();

  /// Submits a won run, places it in the list and leads on to the ranking screen.
  void PushData();
  void ShowAdsRank();

  void ClickShowRank();
  void ClickBack();
  void ClickSetting();
  void ClickReplay();
  void ClickRestart();

  void onCreate() override;
  void onEnable() override;

 private:
  void openRanking();
  void loadNormalLevel();
  void leave();
  void replay();

  void submit() const;
  int takePlace();
  engine::Routine IEWaitShowRank();
  void showNewRank();
  void cancelResult();

  engine::TaskHandle result_;
  engine::Tween pointCount_;
};

}  // namespace game
