/*
 * Fills the one table popup from the table given to open, and sends the chosen upgrade, paid in
 * gold or by an ad, back to that table before closing. isShowPopup is what holds the club still
 * meanwhile. Closing leaves MyTable set until the next open replaces it.
 */
#include "game/house/popup_info_table.hpp"

#include "engine/engine.hpp"
#include "game/house/my_table.hpp"
#include "game/house/table_rules.hpp"

namespace game {
namespace {

/// With nothing to compare them to, the figures move to the middle.
constexpr float kTopLevelShift = 100;
const engine::Color kDullCoin{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void PopupInfoTable::onCreate() {
  Instance = this;
  BtnClose->onClick(owned(&PopupInfoTable::ClickBtnClose));
  BtnUpgrade->onClick(owned(&PopupInfoTable::ClickBtnUpgrade));
  BtnFree->onClick(owned(&PopupInfoTable::ClickBtnFree));
}

void PopupInfoTable::open(game::MyTable& table) {
  isShowPopup = true;
  // Has to be set before DisplayInfoTable, whose call to CheckPrice reads the price from it.
  MyTable = table;
  DisplayInfoTable(table.levelTable(), table.money, static_cast<int>(table.timer), table.addEarn, table.addTime);
  Child->show();
}

void PopupInfoTable::DisplayInfoTable(int lvTable, int earn, int time, const std::string& addEarn,
                                      const std::string& addTime) {
  CheckPrice();
  txtLvTable->text = fmt::format("Level: {}", lvTable);
  txtEarn->text = fmt::format("Earn: {}", earn);
  txtTime->text = fmt::format("Time: {} sec", time);
  txtUpgradeEarn->text = addEarn;
  txtUpgradeTime->text = addTime;
  if (lvTable == kTopTableLevel) {
    IsMaxLevelTable(true, kTopLevelShift);
  } else if (lvTable > kLockedTable && lvTable < kTopTableLevel) {
    IsMaxLevelTable(false, 0);
    // Level 1 takes picture 0 for itself and picture 1 for the level after it.
    thisLevelSpr->mesh = sprSofa.at(lvTable - 1);
    nextLevelSpr->mesh = sprSofa.at(lvTable);
    txtUpgradeLevel->text = fmt::format("Level: {}", lvTable + 1);
  }
}

void PopupInfoTable::CheckPrice() {
  if (!MyTable) return;
  const bool affordable = canAfford(MyTable->price);
  txtPrice->text = std::to_string(MyTable->price);
  BtnUpgrade->object().require<engine::ui::Image>().sprite = affordable ? sprBtnGreen : sprBtnGrey;
  imgMoney->color = affordable ? engine::kWhite : kDullCoin;
  BtnUpgrade->setEnabled(affordable);
}

void PopupInfoTable::IsMaxLevelTable(bool ismax, float pos) {
  // The parts have different types, so each reference is turned into a plain Component pointer to
  // fit one array.
  const engine::Component* const comparison[] = {&*BtnFree,      &*BtnUpgrade, &*thisLevelSpr,
                                                 &*nextLevelSpr, &*txtLvTable, &*txtUpgradeLevel};
  for (const engine::Component* part : comparison) part->object().setActive(!ismax);
  MaxLevel->setActive(ismax);
  ThisLevel->localPosition = {pos, 0, 0};
}

void PopupInfoTable::CheckAllTable() {
  // Each entry is dereferenced, so AllTable must hold no empty references.
  for (const auto& table : AllTable) table->CheckPriceTable();
}

// Payment::Ad passes the gold check in UPgradeTable. The popup closes even if the table refuses
// the upgrade.
void PopupInfoTable::UpgradeTable(Payment payment) {
  if (MyTable) MyTable->UPgradeTable(payment);
  ClickBtnClose();
}

void PopupInfoTable::ClickBtnClose() {
  isShowPopup = false;
  Child->hide();
}

void PopupInfoTable::ClickBtnFree() {
  // MyTable is read when the callback runs, not when the ad is requested.
  watchClubAd(game::MyTable::kFreeUpgradeEvent, owned([this] { UpgradeTable(Payment::Ad); }));
}

}  // namespace game
