#pragma once

#include <cstdint>

#include "sdk/platform/image_loader.hpp"
#include "sdk/shell/promo/promo_game.hpp"

// The places where promotion tiles stand. Each moves on through the games as it is shown again, and shows nothing while
// there are none.
namespace zuvizi::sdk {

/// A grid of tiles.
class ListOtherGame : public engine::Component {
 public:
  engine::Ref<engine::Object> obList;  ///< Hidden when there is nothing to show.
  engine::SpritePtr spGameDef;
  int numOfItem = 3;
  engine::Ref<PromoGame> obPref;  ///< The first tile.
  engine::Template tileTemplate;  ///< Makes the others beside it.

  void showListOther();

  void onCreate() override;
  void onEnable() override;
  void onStart() override;

 private:
  bool isStart = false;
  std::vector<engine::Ref<PromoGame>> listGames;
};

/// A single tile, which keeps its game for a minute and a half, and waits for a picture that is already in the cache.
class WrapperBtOtherGame : public engine::Component {
 public:
  engine::Ref<PromoGame> gameOther;
  PromoGamePtr gameProCurr;  ///< The one that was last shown, which a game without a picture does not replace.

  void showPromoGame();

  void onEnable() override;
  void onStart() override;

 private:
  PromoGamePtr chooseGame();
  void loadIcon(PromoGamePtr game, onLoadImageTexture loaded);
  void showAnyWithIcon(PromoGamePtr fallback);
  void bind(PromoGamePtr game, engine::TexturePtr icon);

  std::int64_t timeShoPromogame = 0;  ///< Local time of its last move to another game.
  bool isfirst = true;
};

}  // namespace zuvizi::sdk
