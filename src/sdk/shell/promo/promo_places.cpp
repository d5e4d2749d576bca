/*
 * Fills promotion tiles with games drawn from FIRhelper, at the start and again when a tile's
 * place is enabled. The grid asks for all its games in one call and switches off the tiles left
 * over. The single tile goes through a chain: chooseGame picks, the cached icon is loaded, and
 * bind records the game and shows it, with a detour to a game that has an icon when the load gives
 * null. Until bind is reached, the single tile stays hidden.
 */
#include "sdk/shell/promo/promo_places.hpp"

#include "engine/engine.hpp"
#include "engine/ui/scroll_list.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/download_util.hpp"
#include "sdk/platform/game_helper.hpp"

namespace zuvizi::sdk {
namespace {

constexpr std::int64_t kButtonHoldMillis = 90'000;

void logButtonStep(std::string_view step) { engine::log("didaz: promo showPromoGame {}", step); }

}  // namespace

void ListOtherGame::onCreate() {
  listGames = {obPref};
  // The first tile already stands in the scene, so numOfItem of 3 makes two more.
  for (int i = 1; i < numOfItem; ++i) {
    engine::Object& tile = engine::instantiate(tileTemplate, obPref->object().parent());
    tile.localPosition = obPref->object().localPosition;
    listGames.emplace_back(tile.require<PromoGame>());
  }
  for (const auto& tile : listGames) tile->uiImg->sprite = spGameDef;
}

void ListOtherGame::onStart() {
  showListOther();
  isStart = true;
}

void ListOtherGame::onEnable() {
  // An enable that comes before the start is ignored, so the first showing asks for games once and
  // not twice.
  if (isStart) showListOther();
}

void ListOtherGame::showListOther() {
  PromoGames games;
  if (FIRhelper::Instance) games = FIRhelper::Instance->getListGamePromo(numOfItem).value_or(games);
  obList->setActive(!games.empty());
  if (games.empty()) return;

  for (std::size_t i = 0; i < listGames.size(); ++i) {
    PromoGame& tile = *listGames[i];
    if (i < games.size()) tile.intitGame(games[i]);
    tile.object().setActive(i < games.size());
    if (i < games.size()) tile.show();
  }
  if (auto* layout = obPref->object().parent()->get<engine::ui::LayoutGroup>()) layout->arrange();
}

void WrapperBtOtherGame::onStart() {
  isfirst = false;
  showPromoGame();
}

void WrapperBtOtherGame::onEnable() {
  if (!isfirst) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
  logButtonStep("0");
  gameOther->object().hide();
  const PromoGamePtr game = FIRhelper::Instance ? chooseGame() : nullptr;
  if (!game) return;
  logButtonStep("2");
  if (!FileHandler::isExist(DownLoadUtil::cachedFile(game->getImg(0), kPictureData))) return;
  loadIcon(game, owned([this, game](engine::TexturePtr icon) { icon ? bind(game, icon) : showAnyWithIcon(game); }));
}

PromoGamePtr WrapperBtOtherGame::chooseGame() {
  const std::int64_t now = GameHelper::CurrentTimeMilisReal();
  // Zero means that no game has been chosen yet. A game chosen at 1,000,000 is kept at 1,089,999,
  // and at 1,090,000 the rotation is asked for the next.
  const bool hadGame = timeShoPromogame > 0;
  logButtonStep(hadGame ? "11" : "10");
  if (hadGame) {
    const bool keeps = now - timeShoPromogame < kButtonHoldMillis;
    logButtonStep(keeps ? "1103" : "110");
    if (keeps) return gameProCurr;
  }
  if (const PromoGamePtr game = hadGame ? FIRhelper::Instance->nextGamePromo() : FIRhelper::Instance->getGamePromo()) {
    logButtonStep(hadGame ? "1100" : "100");
    timeShoPromogame = now;
    return game;
  }
  if (hadGame) logButtonStep("1101");
  // With nothing new to offer, the last shown game stays; it is null if there was none.
  return gameProCurr;
}

void WrapperBtOtherGame::showAnyWithIcon(PromoGamePtr fallback) {
  const PromoGamePtr game = FIRhelper::Instance->getGameHasIcon();
  if (!game) return bind(std::move(fallback), nullptr);
  loadIcon(game, owned([this, game](engine::TexturePtr icon) { bind(game, std::move(icon)); }));
}

void WrapperBtOtherGame::loadIcon(PromoGamePtr game, onLoadImageTexture loaded) {
  ImageLoader::Instance->loadTexttureFromCache(ImageLoader::url2nameData(game->getImg(0), kPictureData),
                                               ImageLoader::kIconSize, ImageLoader::kIconSize, std::move(loaded));
}

void WrapperBtOtherGame::bind(PromoGamePtr game, engine::TexturePtr icon) {
  // Copied here, because the next line moves the pointer away.
  gameProCurr = game;
  gameOther->intitGame(std::move(game));
  gameOther->show(ImageLoader::CreateSprite(std::move(icon)));
}

}  // namespace zuvizi::sdk
