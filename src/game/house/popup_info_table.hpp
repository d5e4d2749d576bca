#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/house/club_wallet.hpp"

namespace game {

class MyTable;

/// Shows what a table earns and offers its next level. The club stands still while it is open.
class PopupInfoTable : public engine::Component {
 public:
  static inline engine::Ref<PopupInfoTable> Instance;
  static bool isOpen() { return Instance && Instance->isShowPopup; }

  engine::Ref<engine::ui::Button> BtnClose, BtnUpgrade, BtnFree;
  engine::Ref<engine::ui::Label> txtPrice, txtLvTable, txtEarn, txtTime;
  engine::Ref<engine::ui::Label> txtUpgradeLevel, txtUpgradeEarn, txtUpgradeTime;
  engine::Ref<engine::ui::Image> imgMoney;
  engine::SpritePtr sprBtnGrey, sprBtnGreen;
  /// The pictures are thumbnails of the tables themselves; `sprSofa` starts at level 1.
  engine::Ref<engine::MeshRenderer> thisLevelSpr, nextLevelSpr;
  std::vector<engine::MeshPtr> sprSofa;
  engine::Ref<engine::Object> MaxLevel, ThisLevel, MoneyAdd, Child;

  engine::Ref<game::MyTable> MyTable;  ///< The one shown.
  std::vector<engine::Ref<game::MyTable>> AllTable;
  bool isShowPopup = false;

  void open(game::MyTable& table);
  void DisplayInfoTable(int lvTable, int earn, int time, const std::string& addEarn, const std::string& addTime);
  void CheckPrice();
  void IsMaxLevelTable(bool ismax, float pos);
  void CheckAllTable();
  /// Raises the shown table, and closes.
  void UpgradeTable(Payment payment = Payment::Gold);

  void ClickBtnClose();
  void ClickBtnUpgrade() { UpgradeTable(Payment::Gold); }
  void ClickBtnFree();

  void onCreate() override;
};

}  // namespace game
