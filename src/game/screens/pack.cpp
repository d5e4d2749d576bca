/*
 * Draws one cell from the stored ownership of its item. `Refresh` reads the store anew on each
 * call and keeps no copy, so a cell shows a change of ownership once it has been refreshed.
 */
#include "game/screens/pack.hpp"

#include "engine/assets/resources.hpp"
#include "game/screens/shop_items.hpp"

namespace game {

void Pack::Init(bool showsDecoration) {
  isDeco = showsDecoration;
  Refresh();
}

void Pack::Refresh() {
  const ShopItem item{isDeco, id};
  const bool locked = item.locked();
  const bool selected = item.ownership() == PrefsUtils::kEquipped;
  tubeSprite->sprite = locked ? nullptr : engine::loadSprite(item.spritePath());
  tubeSprite->setEnabled(!locked);
  iconQ->setActive(locked);
  object().require<engine::ui::Image>().setSprite(locked     ? "shop/store_locked_skin"
                                                  : selected ? "shop/store_selected_skin"
                                                             : "shop/store_unlocked_skin");
  // Cells that aren't equipped leave the marker alone, so the order in which the cells are
  // refreshed doesn't matter.
  if (selected && !isDeco) Tick->localPosition = object().localPosition;
}

}  // namespace game
