#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace game {

class MoneyFx;

/// The win screen. It pays the gold and the experience that its win owes, once.
class CompleteUI : public engine::Component {
 public:
  static constexpr int kFirstMultiplier = 4;

  engine::Ref<MoneyFx> moneyFx;
  engine::Ref<engine::ui::Button> nextButton, x3Button;
  engine::Ref<engine::ui::Label> money, exp;
  engine::Ref<engine::ui::Image> ChestFill;
  engine::Ref<engine::Object> GlassBonus, NoConnectionPopup;

  int getMoney = 0;
  int xValue = kFirstMultiplier;  ///< How many more times `getMoney` an ad pays.
  bool isShowGift = false;        ///< A rewarded ad has paid out, which spares the player the next interstitial.

  void NextLevel();
  void GetX3Money();
  void GetExp();
  /// Shows the hand again when the coming level is the scripted second one.
  static void CheckTut();

  void onEnable() override;
  void onStart() override;

 private:
  void ShowBonus();
  void payMultiplied();
  void OnNextLevelLoadingComplete();
  void continueGame();

  bool bonusDue_ = false;
};

}  // namespace game
