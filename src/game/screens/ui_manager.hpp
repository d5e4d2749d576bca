#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/screens/fake_loading.hpp"

namespace game {

class BgTick;
class ChestPanelController;
class ClosePopup;
class DailyLevel;
class InfoChestUI;
class MenuUI;
class RateUI;
class ShopUI;
class ShowRankTut;

/// The HUD of a level, and the hub through which the screens reach one another.
class UIManager : public engine::Component {
 public:
  static inline engine::Ref<UIManager> Instance;

  engine::Ref<MenuUI> menuUI;
  engine::Ref<ShopUI> shopUI;
  engine::Ref<RateUI> rateUI;
  engine::Ref<InfoChestUI> chestUi;
  engine::Ref<ChestPanelController> chestRoom;
  engine::Ref<ClosePopup> NoConnectionPopup;
  engine::Ref<FakeLoading> Loading;
  engine::Ref<DailyLevel> dailyLevel;
  engine::Ref<ShowRankTut> showRankTut;
  engine::Ref<game::BgTick> BgTick;
  engine::Ref<engine::Object> winUI, GiftPanel, AdsFailedUI, SelectBGPanel, moneybar, txtTournament;

  /// `uiIngame`, which the room and the club switch, holds `ingameUI`, which the screens switch. That holds the two
  /// variants of the HUD.
  engine::Ref<engine::Object> uiIngame, ingameUI, UINormalLevel, UIDailyLevel;
  engine::Ref<engine::Object> UISceneView;  ///< The room's HUD.

  engine::Ref<engine::ui::Label> level, BonusLevel;
  engine::Ref<engine::ui::Button> restartBtn, skipBtn, menuBtn, shopBtn, moneyBar, btn_AddTube, btn_BackStep;
  engine::Ref<engine::ui::Button> menuBtn1;  ///< On the room's HUD.
  engine::Ref<engine::ui::Button> btnTryAgain, btnClose, btn_PlayDailyLevel;
  engine::Ref<engine::ui::Button> btnSelectBG, BtnCloseSelectBGPanel, Btn2D, Btn25D, Btn3D;
  /// Those that `EnableButton` and `DisableButton` switch.
  std::vector<engine::Ref<engine::ui::Button>> button;

  void ShowWin();
  void ShowGift();
  /// Shows the bonus of a full experience bar, or the chest room after it, that was left unfinished, on a level that
  /// has just been laid out.
  void offerOwedBonus();
  void ShowRate();
  /// Asks for the store's review once in the life of the install, when `playerLevel` is high enough.
  void askForReviewIfDue(int playerLevel);
  void ShowChestInfo();
  void AdsLoadingFailed();
  /// Hides the HUD, the shop and the menu.
  void hideLevelScreens();
  /// From a reward screen to the level that is due, with its HUD.
  void startNextLevel();

  void SetLevelText();
  /// All but those that the level greys out.
  void EnableButton();
  void DisableButton();
  /// Despite their names, these two set their button to what the level allows.
  void DisableAddTube();
  void DisableBtnTournament();

  bool conection() const;
  void CheckInternetConnection();

  void ClickRestart();
  void ClickSkipLevel();
  void ClickBackStep();
  void ClickAddTube();
  void ClickShop();
  void ClickMenu();
  void ClickMoneyBar() {}
  void ClickTryAgainSkip();
  void ClickClose();

  void ClickSlectBg();
  void CloseSelectBGPanel();
  void Click2D();
  void Click25D();
  void Click3D();

  void ClickPlayDailyLevel();
  void ReplayDailyLevel();
  void reloadDailyLevel(bool isRestart);

  void onCreate() override { Instance = this; }
  void onStart() override;

 private:
  void bindButtons();
  void applyLevelGreying();
  void beginRestart();
  void restartLevel();
  void offerSkip();
  void skipLevel();
  void loadShop();
  void openShop();
  void chooseBackground(int view, const char* event);
  void loadDailyLevel();
  void enterDailyLevel();
};

/// Runs the loading screen for `seconds`, and then `action`. What it `opens`, if known, has its pictures made
/// meanwhile.
void afterLoading(float seconds, engine::Action action, const engine::Object* opens = nullptr);

/// Disables the button and greys it with all that it carries, or the reverse.
void setGreyedOut(engine::ui::Button& button, bool greyed);
/// Empty entries are skipped.
void setButtonsEnabled(const std::vector<engine::Ref<engine::ui::Button>>& buttons, bool enabled);

/// Whether the shop, the club and the daily level are open to the player.
bool isPastFirstLevels();
/// The level number that the player sees for the active mode.
int shownLevel();

}  // namespace game
