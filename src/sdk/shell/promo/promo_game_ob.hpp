#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.hpp"

namespace zuvizi::sdk {

/// One of our other games, as it is promoted in this one.
struct PromoGameOb {
  std::string name;
  std::string pkg;    ///< The game's identity.
  std::string appid;  ///< Its id at the attribution service.
  std::string icons;  ///< Picture addresses, joined by commas.
  std::string imgH, imgV;
  std::string link;
  std::string des;
  std::vector<std::string> listImgs;
  std::vector<engine::SpritePtr> ListTT;  ///< The pictures that a tile has loaded for its slideshow.

  void setImg(std::string addresses);
  /// Empty past the end.
  std::string getImg(int idx) const;
};

/// Null stands for no game.
using PromoGamePtr = std::shared_ptr<PromoGameOb>;
using PromoGames = std::vector<PromoGamePtr>;

}  // namespace zuvizi::sdk
