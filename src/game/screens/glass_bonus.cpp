/*
 * Opens chests on a random picture and pays the gold of a money picture when it is claimed.
 * `GlassBonus` ties its three buttons to the ids 0, 1 and 2, and each opens the first chest in the
 * list with that id. The amount is drawn on opening but only held in `money` until `Claim` adds it
 * to the balance.
 */
#include "game/screens/glass_bonus.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/gold.hpp"

namespace game {
namespace {

constexpr int kLeastGold = 50, kGoldLimit = 100;
constexpr std::string_view kClosedChest = "bonus/Chest";

}  // namespace

void Chest::onEnable() {
  money = 0;
  chestSpr->setSprite(kClosedChest);
  iconQ->setEnabled(false);
  setOpen(false);
}

void Chest::setOpen(bool open) {
  object().require<engine::ui::Image>().setSprite(open ? "shop/store_unlocked_skin" : "shop/store_locked_skin");
  // An open chest takes no more taps, so its gift cannot be drawn again.
  object().require<engine::ui::Button>().setEnabled(!open);
}

void Chest::chestOpen() {
  iconQ->setEnabled(false);
  reveal();
  setOpen(true);
}

void Chest::reveal() {
  if (sprites.empty()) return;
  const engine::SpritePtr& drawn = engine::Random::pick(sprites);
  // With no picture to show, the chest still opens, but `money` keeps the 0 from `onEnable` and a
  // claim adds nothing.
  if (!drawn) return;
  chestSpr->sprite = spr = drawn;
  // The sprite's name decides the payment, so renaming that picture would stop the gold.
  if (spr->name != "Money") return;
  money = engine::Random::range(kLeastGold, kGoldLimit);
  iconQ->text = std::to_string(money);
  iconQ->setEnabled(true);
}

void Chest::Claim() {
  // In the same frame as the gold, so that the bonus is owed or paid, never both and never neither.
  addGold(std::exchange(money, 0));
  // Settles the bonus that `storeExperience` marked as owed when the bar filled.
  PrefsUtils::CurrentChest.set(0);
  PrefsUtils::Exp.set(0);
  chestSpr->setSprite(kClosedChest);
  mainMenu->show();
  glassBonus->hide();
}

void GlassBonus::onStart() {
  int id = 0;
  for (const auto& button : {btnOpenChest1, btnOpenChets2, btnOpenChets3}) {
    button->onClick(owned([this, id] { openChest(id); }));
    ++id;
  }
}

void GlassBonus::openChest(int id) {
  for (const auto& chest : chests) {
    if (chest && chest->id == id) return chest->chestOpen();
  }
}

}  // namespace game
