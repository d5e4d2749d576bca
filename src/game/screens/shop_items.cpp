/*
 * Keeps the ownership of each item as one integer preference, where a missing key reads as locked.
 */
#include "game/screens/shop_items.hpp"

#include "engine/scene/world.hpp"

namespace game {

int ShopItem::ownership() const { return engine::prefs().getInt(key(), PrefsUtils::kLocked); }

void ShopItem::unlock() const {
  if (locked()) engine::prefs().setInt(key(), PrefsUtils::kOwned);
}

void equipSkin(int id) {
  // The old skin is written first, so equipping the current one again still ends as equipped.
  engine::prefs().setInt(PrefsUtils::skinKey(PrefsUtils::CurrentTubeId()), PrefsUtils::kOwned);
  engine::prefs().setInt(PrefsUtils::skinKey(id), PrefsUtils::kEquipped);
  PrefsUtils::CurrentTubeId.set(id);
}

}  // namespace game
