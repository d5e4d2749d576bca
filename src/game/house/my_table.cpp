/*
 * Runs one club table: it spawns the model for its level, times a batch of gold, holds the
 * finished batch until it is collected and then starts over. The level, the waiting flag and the
 * last-seen time live in the store, while the batch clock is a plain member. onCreate restores the
 * table, onEnable works out what the time away was worth, and onFrame counts on from there.
 * Collecting and upgrading change what the club can afford, so both end by refreshing the offers.
 * While the popup is open, the clock, the collecting and the table's own upgrade button do
 * nothing.
 */
#include "game/house/my_table.hpp"

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "engine/ui/floating_text.hpp"
#include "game/house/dancer_controller.hpp"
#include "game/house/my_customers.hpp"
#include "game/house/popup_info_table.hpp"
#include "game/house/table_rules.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"

namespace game {
namespace {

constexpr int kGiftedTable = 1;
constexpr float kBuildSeconds = 1.5f, kGrowSeconds = 0.5f, kSettleSeconds = 1;
constexpr int kTextOrderOffset = -25;

void playSound(std::string_view clip) {
  if (SoundManager::Instance) SoundManager::Instance->PlayOneShot(clip);
}

/// Every offer in the club depends on the balance.
void refreshOffers() {
  if (PopupInfoTable::Instance) PopupInfoTable::Instance->CheckAllTable();
  if (DancerController::Instance) DancerController::Instance->CheckGold();
}

engine::ui::FloatingText* floatingTextOf(const engine::Ref<engine::Object>& holder) {
  return holder ? holder->get<engine::ui::FloatingText>() : nullptr;
}

}  // namespace

// The key is put together at each call: the word levelTable and table 3 give levelTable3. The
// number is held by reference, so a change of idTable moves all these values to other keys.
int MyTable::Saved::operator()() const { return engine::Stored<int>{word_ + std::to_string(table_)}(); }

void MyTable::Saved::set(int value) const { engine::Stored<int>{word_ + std::to_string(table_)}.set(value); }

void MyTable::onCreate() {
  // On the first visit table 1 is given away. This has to come before SpawnTable, which is passed
  // the stored level.
  if (idTable == kGiftedTable && PrefsUtils::FirstTimeInHouse() == 0) levelTable.set(1);
  SpawnTable(levelTable(), false);
  DisplayUI(collected());
  const bool locked = levelTable() == kLockedTable;
  UIAdd->setActive(locked);
  // DisplayUI has just switched on one of these two signs, so a locked table must hide both
  // afterwards.
  if (locked) {
    UIMoney->hide();
    UIInfo->hide();
  }
  BtnUpgrade->onClick(owned(&MyTable::Upgrade));
  BtnGetMoney->onClick(owned(&MyTable::CollectMoney));
  // The original order is kept, so that showEarnings can apply its offset each time without the
  // offsets adding up.
  if (const auto* text = floatingTextOf(SetMoneyText)) textOrder_ = text->canvasOrder;
}

void MyTable::onEnable() {
  if (levelTable() == kLockedTable) {
    CheckPriceTable();
  } else if (!collected()) {
    CheckTime();
  }
}

void MyTable::onFrame() {
  if (PopupInfoTable::isOpen() || levelTable() <= kLockedTable || collected()) return;
  currentTime += engine::Time::delta();
  txtTime->text = std::to_string(static_cast<int>(currentTime));
  if (currentTime >= timer) finishBatch();
}

void MyTable::finishBatch() {
  collected_.set(1);
  currentMoney = money;
  DisplayUI(true);
}

void MyTable::DisplayUI(bool waiting) {
  UIMoney->setActive(waiting);
  UIInfo->setActive(!waiting);
  if (!waiting) return;
  txtTime->text = std::to_string(static_cast<int>(timer));
  txtMoney->text = std::to_string(money);
  // Only a waiting batch clears the clock. With false the value stays, which lets CheckTime set
  // the resumed time before it calls this.
  currentTime = 0;
}

void MyTable::SetTime() {
  const platform::DateTime now = engine::host().clock.localNow();
  tableDay.set(now.day);
  tableMonth.set(now.month);
  tableYear.set(now.year);
  tableHour.set(now.hour);
  tableMin.set(now.minute);
  tableSec.set(now.second);
}

// resumedBatch gets the seconds already run, the batch length and both local times. A result is
// the new elapsed time of a batch still running; no result means that the batch is done.
void MyTable::CheckTime() {
  const platform::DateTime left{tableYear(), tableMonth(), tableDay(), tableHour(), tableMin(), tableSec()};
  if (const auto resumed = resumedBatch(currentTime, timer, left, engine::host().clock.localNow())) {
    currentTime = *resumed;
    DisplayUI(collected());
  } else {
    finishBatch();
  }
  // Moves the stamp to now, so that the next check does not count the same absence again.
  SetTime();
}

void MyTable::CollectMoney() {
  if (PopupInfoTable::isOpen() || !collected()) return;
  collected_.set(0);
  showEarnings();
  bookGold(money);
  if (FXColect && RootSpawnFX) engine::instantiate(FXColect, RootSpawnFX.get());
  playSound(Sfx::kCollectEarnings);
  if (MyCustomers) MyCustomers->PlayAnim();
  DisplayUI(false);
  SetTime();
  refreshOffers();
}

void MyTable::showEarnings() {
  auto* text = floatingTextOf(SetMoneyText);
  if (!text) return;
  SetMoneyText->localPosition = {-7, 9, 0};
  text->canvasOrder = textOrder_ + kTextOrderOffset;
  text->show(fmt::format("+{}", money), {0, 1, 0, 1}, earningsTextSize(money));
}

void MyTable::Upgrade() {
  if (PopupInfoTable::isOpen()) return;
  if (levelTable() > kLockedTable) {
    UIAdd->hide();
    PopupInfoTable::Instance->open(*this);
    CheckMaxLevel();
  } else if (canAfford(price)) {
    UPgradeTable(Payment::Gold);
  } else {
    watchClubAd(kFreeUpgradeEvent, owned([this] { UPgradeTable(Payment::Ad); }));
  }
}

void MyTable::UPgradeTable(Payment payment) {
  if (levelTable() >= kTopTableLevel || (payment == Payment::Gold && !canAfford(price))) return;
  levelTable.set(levelTable() + 1);
  playSound(Sfx::kUpgradeTable);
  if (FxUpgrade) {
    FxUpgrade->object().localPosition = {5, -10, -3};
    FxUpgrade->object().localScale = engine::Vec3(10);
    FxUpgrade->play();
  }
  // The charge must come before SpawnTable, which moves price on to the terms of the new level.
  if (payment == Payment::Gold) bookGold(-price);
  SpawnTable(levelTable(), true);
  refreshOffers();
}

void MyTable::SpawnTable(int lv, bool scale) {
  // A level without a template, or a missing root, leaves the old model, earnings and price as
  // they are.
  if (lv < 0 || lv >= std::ssize(TableTemplate) || !RootSpawnTable) return;
  DestroyTable();
  engine::Object& model = engine::instantiate(TableTemplate[lv], RootSpawnTable.get());
  if (scale) growIn(model);
  if (auto* seated = model.getInChildren<game::MyCustomers>()) MyCustomers = seated;
  SetMoneyEarn(lv);

  const int level = levelTable();
  // A level that has no price of its own keeps the previous one.
  price = tableTerms(level).price.value_or(price);
  if (level > kLockedTable && level < kTopTableLevel) {
    UIAdd->hide();
    UIAds->hide();
    UIInfo->setActive(!collected());
  }
}

void MyTable::DestroyTable() {
  if (RootSpawnTable) RootSpawnTable->destroyChildren();
}

// The model stays at scale 0 for 1.5 s and grows to 1 in 0.5 s. The second tween, from 1 to 1,
// only lets another second pass, so the effect stops after about 3 s.
void MyTable::growIn(engine::Object& model) {
  const engine::Action endEffect = owned([this] {
    if (FxUpgrade) FxUpgrade->stop();
  });
  model.localScale = engine::Vec3(0);
  engine::tween::scale(model, 1, kGrowSeconds)
      .ease(engine::Ease::Linear)
      .delay(kBuildSeconds)
      .onComplete(
          model.owned([&model, endEffect] { engine::tween::scale(model, 1, kSettleSeconds).onComplete(endEffect); }));
}

void MyTable::SetMoneyEarn(int lv) {
  const TableTerms& terms = tableTerms(lv);
  timer = terms.seconds;
  money = terms.gold;
  addEarn = terms.moreGold;
  addTime = terms.lessTime;
}

// Shows one of the two unlock signs and hides the other. An unlocked table returns at once, so
// CheckAllTable can call this without looking at levels.
void MyTable::CheckPriceTable() {
  if (levelTable() != kLockedTable) return;
  UIAdd->setActive(canAfford(price));
  UIAds->setActive(!canAfford(price));
}

void MyTable::CheckMaxLevel() {
  const bool upgradable = levelTable() < kTopTableLevel;
  PopupInfoTable& popup = *PopupInfoTable::Instance;
  popup.BtnFree->object().setActive(upgradable);
  popup.BtnUpgrade->object().setActive(upgradable);
  popup.MoneyAdd->setActive(upgradable);
  if (upgradable) return;
  UIAdd->hide();
  UIAds->hide();
}

}  // namespace game
