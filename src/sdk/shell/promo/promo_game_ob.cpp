/*
 * Splits a game's comma-joined picture addresses into a list once, so that a lookup by index needs
 * only a bounds check.
 */
#include "sdk/shell/promo/promo_game_ob.hpp"

#include "platform/text.hpp"

namespace zuvizi::sdk {

void PromoGameOb::setImg(std::string addresses) {
  icons = std::move(addresses);
  listImgs = platform::split(icons, ',');
}

std::string PromoGameOb::getImg(int idx) const { return idx >= 0 && idx < std::ssize(listImgs) ? listImgs[idx] : ""; }

}  // namespace zuvizi::sdk
