/*
 * Copies the stored balance into the label each frame, so payments and charges show without
 * telling the bar.
 */
#include "game/screens/money_bar.hpp"

#include "game/puzzle/prefs_utils.hpp"

namespace game {

void MoneyBar::onFrame() { txtMoney->text = std::to_string(PrefsUtils::Money()); }

}  // namespace game
