/*
 * Runs one chest from tap to reward. The panel sets gift, coinReward and itemName before it shows
 * the object; onEnable then plays the entrance and allows a tap, or restores the opened look if
 * gift is not kClosed. OnPointerClick spends a key, settles the gift and has the panel store it,
 * so OpenReward merely reveals what is already decided. One number encodes the outcome: positive
 * for gold, negative for a decoration, with the two lowest int values as markers.
 */
#include "game/screens/chest_controller.hpp"

#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/screens/chest_panel_controller.hpp"
#include "game/screens/gold.hpp"
#include "game/screens/shop_items.hpp"

namespace game {

using engine::Random::range;

namespace {

constexpr int kLeastGold = 99, kGoldLimit = 199;
/// Up to this shown level, only the first chest that is opened may hold a decoration.
constexpr int kLastEarlyLevel = 6;
constexpr int kDecorationTenths = 3;
constexpr float kCoinBurstDelay = 0.15f;

struct CardLayout {
  float pictureY, pictureSide, textY;
};
constexpr CardLayout kDecorationCard{15, 148, -60}, kGoldCard{27, 100, -54};

void fillCard(ChestController& chest, const CardLayout& layout, engine::SpritePtr picture, std::string text) {
  chest.rewardImage->sprite = std::move(picture);
  chest.rewardImage->place(engine::ui::at({0, layout.pictureY}, engine::Vec2(layout.pictureSide)));
  chest.rewardText->text = std::move(text);
  chest.rewardText->object().localPosition = {0, layout.textY, 0};
  chest.rewardText->object().show();
}

/// The decoration of a gift, or 0.
int decorationOf(int gift) { return gift < 0 && gift > ChestController::kGiftUnknown ? -gift : 0; }

}  // namespace

void ChestController::onEnable() {
  item->hide();
  fxStar->hide();
  OpenEffect->show();
  if (gift != kClosed) return showOpened();
  anim->play("ShowIn");
  setCanOpen(true);
}

void ChestController::showOpened() {
  setCanOpen(false);
  fxStar->show();
  if (gift == kItemGiven) showItem();
  reward->setActive(fillRewardCard());
  if (gift == kItemGiven || reward->activeSelf()) return chest->hide();
  // With nothing to show, the chest stands open and empty, as its opening leaves it.
  anim->play("Open");
  anim->seek(anim->length("Open"));
}

// Undoes what an opening hid or showed, so that the next enabling starts from a visible chest and
// no reward card.
void ChestController::onDisable() {
  canOpen = false;
  if (chest) chest->show();
  if (reward) reward->hide();
}

void ChestController::setCanOpen(bool can) {
  canOpen = can;
  object().require<engine::ui::Button>().setEnabled(can);
}

void ChestController::OnPointerClick() {
  if (!canOpen || panel->currentkey <= 0) return;
  // Closed to taps before the key is spent, so that a second tap cannot spend another on this
  // chest.
  setCanOpen(false);
  item->hide();
  panel->spendKey();
  anim->play("Open");
  OpenEffect->show();
  if (!itemName.empty()) {
    gift = kItemGiven;
  } else {
    drawReward();
    SoundManager::Instance->PlayOneShot(Sfx::kOpenChest);
  }
  // In the frame of the gold or the decoration.
  panel->store();
}

// An index past the end gives null, but a negative one is not caught.
engine::SpritePtr ChestController::spriteAt(int index) const {
  return index < std::ssize(sprites) ? sprites[index] : nullptr;
}

int ChestController::drawDecoration() const {
  if (!spriteAt(range(0, static_cast<int>(sprites.size())))) return 0;
  const bool early = PrefsUtils::CurrentLevel1() <= kLastEarlyLevel && PrefsUtils::CurrentLevel2() <= kLastEarlyLevel;
  // In the early levels the first opening decides without a roll; later, 0, 1 and 2 out of ten
  // values let a decoration through.
  if (early ? !panel->isFirstOpening() : range(0, 10) >= kDecorationTenths) return 0;
  // Indices 8 to 14 stand for decorations 2 to 8. One that is already unlocked, or has no picture,
  // turns into gold.
  const int index = range(kFirstDecorationSprite, kSpriteCount);
  const int decoration = index - kDecorationToSprite;
  return spriteAt(index) && ShopItem::decoration(decoration).locked() ? decoration : 0;
}

void ChestController::drawReward() {
  if (const int decoration = drawDecoration()) {
    ShopItem::decoration(decoration).unlock();
    gift = -decoration;
  } else {
    // Replaces the amount that the panel had set, with 99 to 198.
    coinReward = range(kLeastGold, kGoldLimit);
    addGold(coinReward);
    gift = coinReward;
  }
  fillRewardCard();
}

bool ChestController::fillRewardCard() {
  if (gift > 0) {
    fillCard(*this, kGoldCard, spriteAt(0), std::to_string(gift));
    return true;
  }
  const int decoration = decorationOf(gift);
  // Decoration 5 is kept as gift -5 and has its picture at index 11. The two markers count as
  // decoration 0 and leave the card unfilled.
  const engine::SpritePtr picture = decoration ? spriteAt(decoration + kDecorationToSprite) : nullptr;
  if (!picture) return false;
  fillCard(*this, kDecorationCard, picture, "New");
  return true;
}

void ChestController::showItem() {
  itemImage->sprite = engine::findSprite("Images/IconOutfit/" + itemName);
  itemImage->setEnabled(itemImage->sprite != nullptr);
  item->show();
}

void ChestController::OpenReward() {
  chest->hide();
  fxStar->show();
  if (!itemName.empty()) showItem();
  // Zero marks the chest with the special item. After a decoration, coinReward still holds the
  // panel's amount, so the card is shown then too.
  if (coinReward == 0) return;
  after(kCoinBurstDelay, [this] { moneyFX->play(); });
  reward->show();
}

engine::Routine ChestController::Rotate() {
  co_await engine::seconds(scaleTime * 0.3f);
  engine::tween::spin(*chest, engine::Vec3(0, 360, 0), rotateTime).ease(engine::Ease::InOutQuint);
  setCanOpen(true);
}

void ChestController::SetTube(int id) {
  if (ShopItem::skin(id).locked()) equipSkin(id);
}

}  // namespace game
