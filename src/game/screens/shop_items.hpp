#pragma once

#include <string>

#include "game/puzzle/prefs_utils.hpp"

// What the player owns of the shop's tube skins and decorations.
namespace game {

struct ShopItem {
  bool isDeco;
  int id;  ///< From 1.

  static ShopItem skin(int id) { return {false, id}; }
  static ShopItem decoration(int id) { return {true, id}; }

  std::string key() const { return isDeco ? PrefsUtils::decorationKey(id) : PrefsUtils::skinKey(id); }
  std::string spritePath() const { return "shop/" + key(); }
  /// A `PrefsUtils::Ownership`.
  int ownership() const;
  bool locked() const { return ownership() == PrefsUtils::kLocked; }
  /// Makes a locked item owned, and leaves any other as it is.
  void unlock() const;
};

/// The skin that was equipped stays owned.
void equipSkin(int id);

}  // namespace game
