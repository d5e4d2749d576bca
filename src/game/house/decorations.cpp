/*
 * Keeps the ownership of the room's decorations in the preferences, works out their prices, and
 * gives the first two away at set levels. The gifts go through two passes, and the `Free` stage
 * written by the first is what the second finds.
 */
#include "game/house/decorations.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/prefs_utils.hpp"

namespace game::decorations {
namespace {

using namespace PrefsUtils;

constexpr int kPriceStep = 155;
constexpr int kFirstGiftLevel = 4, kSecondGiftLevel = 5;

std::string keyOf(int slot) { return "unlocked_deco_" + std::to_string(slot); }

bool eitherModeAt(int level) { return Level() == level || Level1() == level; }

void give(int slot) {
  // Slot 0 sets the stage to 1, `kFirstGiven`, and slot 1 to 2, `kSecondGiven`, so the stages fit
  // only these two slots.
  Free.set(slot + 1);
  CurrenselectDeco.set(slot);
  markOwned(slot);
}

void grant(int slot) {
  give(slot);
  LastDecoration.set(slot);
  DecoUnlockCount.set(slot + 1);
}

void endGiftsIfBothGiven() {
  if (Free() == kSecondGiven) Free.set(kFreeOver);
}

void CheckFreeWhenOut() {
  const bool secondIsDue = eitherModeAt(kSecondGiftLevel) || eitherModeAt(kSecondGiftLevel + 1);
  if (eitherModeAt(kFirstGiftLevel) && (Free() == kNothingGiven || isOwned(0))) {
    grant(0);
  } else if (secondIsDue && (Free() == kFirstGiven || isOwned(1))) {
    grant(1);
  } else {
    endGiftsIfBothGiven();
  }
}

// Unlike the pass before it, this one asks neither for the stage nor for ownership, and leaves
// `LastDecoration` and `DecoUnlockCount` alone.
void CheckFreeWhenSkip() {
  if (eitherModeAt(kFirstGiftLevel)) {
    give(0);
  } else if (eitherModeAt(kSecondGiftLevel)) {
    give(1);
  } else {
    endGiftsIfBothGiven();
  }
}

}  // namespace

bool isOwned(int slot) { return engine::prefs().getInt(keyOf(slot)) == slot; }

void markOwned(int slot) { engine::prefs().setInt(keyOf(slot), slot); }

int ownedCount() {
  int owned = 0;
  for (int slot = 0; slot < kCount; ++slot) owned += isOwned(slot);
  return owned;
}

int priceOf(int slot) {
  // The cap leaves room for 18 steps of 155, 2790 in all, so the sum can't overflow for a valid
  // slot. With a base price of 100, slot 2 costs 410.
  constexpr int kHighestFirstPrice = std::numeric_limits<int>::max() - kCount * kPriceStep;
  return std::clamp(Price(), 0, kHighestFirstPrice) + slot * kPriceStep;
}

bool isGiftPending() { return Free() == kFirstGiven || Free() == kSecondGiven; }

void grantGifts() {
  CheckFreeWhenOut();
  CheckFreeWhenSkip();
}

}  // namespace game::decorations
