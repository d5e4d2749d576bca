/*
 * Shows one promoted game on a button: its first picture at once, then a slide show when the
 * others have arrived. intitGame() binds the game and the button, show() loads the first picture
 * and is called again with it, and loadNextImgs() requests the rest, which takeSlide() gathers in
 * the game's ListTT. A change of round_ makes replies to earlier requests count for nothing.
 */
#include "sdk/shell/promo/promo_game.hpp"

#include "engine/engine.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/image_loader.hpp"
#include "sdk/shell/promo/cross_promotion.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kSlideSeconds = 0.3f, kRestSeconds = 3.5f;

}  // namespace

void PromoGame::intitGame(PromoGamePtr game) {
  stopPictures();
  isLoadOk = false;
  gameOb = std::move(game);
  // Without this, binding a second game would leave two handlers, and one tap would be handled
  // twice.
  uiBt->clearClicks();
  uiBt->onClick(owned(&PromoGame::onclickOtherGame));
}

void PromoGame::intitGame(engine::ui::Button& button, engine::ui::Image& image, PromoGamePtr game) {
  uiBt = button;
  uiImg = image;
  intitGame(std::move(game));
}

void PromoGame::show(engine::SpritePtr sprite) {
  if (!uiImg || !gameOb || gameOb->listImgs.empty()) return;
  stopPictures();
  if (!sprite) {
    uiImg->sprite = spDefault;
    return loadPicture(0, [this](engine::SpritePtr first) { show(std::move(first)); });
  }
  // Set before the object is shown, because onEnable() reports an impression only when this flag
  // is on.
  isLoadOk = true;
  uiImg->sprite = sprite;
  gameOb->ListTT = {sprite};
  object().show();
  loadNextImgs();
}

void PromoGame::loadNextImgs() {
  stopPictures();
  if (!gameOb || gameOb->listImgs.size() <= 1) return;
  // The added slots are null, and takeSlide() waits until none is left. With three pictures, the
  // show starts when both the second and the third are in.
  gameOb->ListTT.resize(gameOb->listImgs.size());
  for (std::size_t i = 1; i < gameOb->listImgs.size(); ++i) {
    loadPicture(i, [this, i](engine::SpritePtr sprite) { takeSlide(i, std::move(sprite)); });
  }
}

void PromoGame::loadPicture(std::size_t index, std::function<void(engine::SpritePtr)> arrived) {
  // The round is copied at the time of the request; stopPictures() raises round_, so a late
  // picture of a previous game is dropped.
  const auto take = [this, asked = round_, arrived](engine::TexturePtr texture) {
    if (texture && asked == round_) arrived(ImageLoader::CreateSprite(std::move(texture)));
  };
  ImageLoader::loadImageTexture(gameOb->listImgs[index], ImageLoader::kIconSize, ImageLoader::kIconSize, owned(take));
}

void PromoGame::takeSlide(std::size_t index, engine::SpritePtr sprite) {
  std::vector<engine::SpritePtr>& slides = gameOb->ListTT;
  if (index >= slides.size()) slides.resize(index + 1);
  slides[index] = std::move(sprite);
  if (isani || std::ranges::count(slides, nullptr) > 0) return;
  isani = true;
  // The routine runs on its own copy, so later changes to ListTT do not disturb its loop.
  start(slideshow(slides));
}

engine::Routine PromoGame::slideshow(std::vector<engine::SpritePtr> slides) {
  while (true) {
    for (const engine::SpritePtr& slide : slides) {
      uiImg->sprite = slide;
      co_await engine::seconds(kSlideSeconds);
    }
    // The last slide stays up during the rest. Three slides take 0.9 + 3.5 = 4.4 seconds a turn,
    // 3.8 of them on the last.
    co_await engine::seconds(kRestSeconds);
  }
}

void PromoGame::stopPictures() {
  ++round_;
  isani = false;
  stopRoutines();
}

void PromoGame::onclickOtherGame() {
  if (!gameOb) return;
  FIRhelper::Instance->onClickPromoGame(gameOb);
  SDKManager::Instance->onClickAd();
}

void PromoGame::onEnable() {
  if (!isLoadOk) return;
  engine::sdk<platform::AppsFlyer>().recordCrossPromoteImpression(gameOb->appid, kCrossPromoCampaign,
                                                                  crossPromoParams());
}

void PromoGame::onDestroy() {
  // The flag is set only while a game is bound, so gameOb needs no check of its own below.
  if (!std::exchange(isLoadOk, false)) return;
  gameOb->ListTT.clear();
  gameOb->listImgs.clear();
}

}  // namespace zuvizi::sdk
