#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "sdk/shell/promo/promo_game_ob.hpp"

namespace zuvizi::sdk {

/// A tile that leads to one of our other games, with a slideshow of its pictures.
class PromoGame : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> uiBt;
  engine::Ref<engine::ui::Image> uiImg;
  engine::SpritePtr spDefault;  ///< Until the first picture is there.
  PromoGamePtr gameOb;

  void intitGame(PromoGamePtr game);
  void intitGame(engine::ui::Button& button, engine::ui::Image& image, PromoGamePtr game);
  /// Switches the tile on with this as its first picture; without one, as soon as that has been fetched.
  void show(engine::SpritePtr sprite = nullptr);
  void loadNextImgs();
  void onclickOtherGame();

  void onEnable() override;
  void onDisable() override { stopPictures(); }
  void onDestroy() override;

 private:
  /// Ends the slideshow, and makes the tile deaf to the pictures that are still on their way.
  void stopPictures();
  void loadPicture(std::size_t index, std::function<void(engine::SpritePtr)> arrived);
  void takeSlide(std::size_t index, engine::SpritePtr sprite);
  engine::Routine slideshow(std::vector<engine::SpritePtr> slides);

  bool isani = false;
  bool isLoadOk = false;  ///< The first picture has been shown.
  int round_ = 0;
};

}  // namespace zuvizi::sdk
