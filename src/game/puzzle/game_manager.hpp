#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// The state of play that all screens share, the win, and the step to the next level.
class GameManager : public engine::Component {
 public:
  static inline engine::Ref<GameManager> Instance;

  bool IsWin = false;
  bool IsWait = false;    ///< Something covers the board, which takes no taps.
  bool isInGame = false;  ///< The puzzle is shown, and not the room.
  bool IsWinDaily = false;
  bool isWaitWin = false;  ///< Between the win and its follow-up.
  bool adStart = false;

  engine::Ref<engine::Object> adsLoading, fxWin;

  void OnWin();
  /// Builds the current level of the active mode.
  void NextLevel();
  void ShowBanner();
  void HideWinFx() {}
  /// False also hides `adsLoading`.
  void showStartAds(bool show);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void followUpWin();
  void skipLevel();
};

/// The level number of the play mode that is active.
int activeLevel();
void advanceActiveLevel();

}  // namespace game
