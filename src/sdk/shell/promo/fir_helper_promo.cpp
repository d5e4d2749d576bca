/*
 * Chooses which promoted games appear on the button, the tiles and the native slot, and handles
 * the taps on them. parserPromo() passes the remote list to PromoRotation; the getters read the
 * stored list back, let the rotation pick and start icon downloads. The button's pick stays in
 * gamePromoCurr until a tap or newly adopted data clears it. A tap is recorded first, then a
 * successor is picked, then the game's page is opened.
 */
#include "engine/engine.hpp"
#include "sdk/ads/core/ad_types.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/remote_values.hpp"
#include "sdk/platform/download_util.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/platform/image_loader.hpp"
#include "sdk/shell/promo/cross_promotion.hpp"
#include "sdk/shell/promo/promo_rotation.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

using platform::Json;
using Place = PromoRotation::Place;

constexpr const char* kRemoteKey = "cf_game_promo_android";
constexpr std::size_t kIconsAhead = 5;
constexpr std::int64_t kNativeHoldMillis = 10'000;
constexpr std::size_t kShortestLink = 11;

// Built anew over the preferences for each call, so the object itself carries nothing from one
// call to the next.
PromoRotation rotation() { return PromoRotation(engine::prefs()); }

bool hasIcon(const PromoGamePtr& game) {
  return FileHandler::isExist(DownLoadUtil::cachedFile(game->getImg(0), kPictureData));
}

void reportClick(Place place, const PromoGameOb& game, const std::string& event) {
  rotation().rememberClick(place, game, GameHelper::CurrentTimeMilisReal());
  FIRhelper::logEvent(event);
  engine::sdk<platform::AppsFlyer>().attributeAndOpenStore(game.appid, kCrossPromoCampaign, crossPromoParams());
}

void openPage(const PromoGameOb& game) {
  // A link of 11 characters or more goes before the store page.
  if (game.link.size() >= kShortestLink) return GameHelper::Instance->gotoLink(game.link);
  GameHelper::Instance->gotoStore(game.pkg);
}

}  // namespace

PromoGamePtr FIRhelper::getGameObFromData(const Json& gameData) { return readPromoGame(gameData); }

void FIRhelper::parserPromo() {
  if (remote::text(kRemoteKey).empty()) return;
  engine::log("didaz: fir cf_game_promo");
  const Json list = remote::object(kRemoteKey).value();
  // A list without "ver" counts as version 0.
  if (rotation().adoptVersion(list.contains("ver") ? remote::asInt(list["ver"]) : 0)) gamePromoCurr = nullptr;

  PromoGames games;
  for (const Json& gameData : remote::asList(remote::member(list, "games")))
    games.push_back(getGameObFromData(gameData));
  if (rotation().adoptGames(games)) nextGamePromo();
}

void FIRhelper::checkOvertimePromoClick() { rotation().forgetOldClicks(GameHelper::CurrentTimeMilisReal()); }

PromoGamePtr FIRhelper::getGamePromo() {
  if (gamePromoCurr) return gamePromoCurr;
  const PromoGames games = rotation().storedGames().value_or(PromoGames());
  gamePromoCurr = rotation().pickForButton(games);
  if (gamePromoCurr) downLoadIconPromoGame(games, gamePromoCurr->pkg);
  return gamePromoCurr;
}

PromoGamePtr FIRhelper::nextGamePromo() {
  gamePromoCurr = nullptr;
  return getGamePromo();
}

PromoGamePtr FIRhelper::getGameHasIcon() const {
  PromoGames games = rotation().storedGames().value_or(PromoGames());
  // Games not yet clicked on the button come first, each group in list order. A clicked game is
  // therefore still returned when no other has its icon in the cache.
  std::ranges::stable_partition(games, [](const auto& game) { return !rotation().isClicked(Place::Button, *game); });
  const auto found = std::ranges::find_if(games, hasIcon);
  return found == games.end() ? nullptr : *found;
}

std::optional<PromoGames> FIRhelper::getListGamePromo(int num) {
  const std::optional<PromoGames> games = rotation().storedGames();
  // Nothing means that no list is stored; an empty list means that no game was picked.
  if (!games) return std::nullopt;
  PromoGames picked = rotation().pickForTiles(*games, num);
  if (!picked.empty()) downLoadIconPromoGame(*games, picked.back()->pkg);
  return picked;
}

void FIRhelper::downLoadIconPromoGame(const PromoGames& games, const std::string& pkgstart) {
  // An unknown package gives games.size(), which the modulo below turns into 0. With 7 games and a
  // start at index 5, the icons checked are 5, 6, 0, 1 and 2. The test for an empty list keeps the
  // modulo from dividing by zero.
  const std::size_t first = std::ranges::find(games, pkgstart, &PromoGameOb::pkg) - games.begin();
  for (std::size_t step = 0; step < kIconsAhead && !games.empty(); ++step) {
    const PromoGamePtr& game = games[(first + step) % games.size()];
    if (!hasIcon(game)) ImageLoader::loadImageTexture(game->getImg(0));
  }
}

PromoGamePtr FIRhelper::getGame4Native(MyAdNativeOrient orient) {
  const std::int64_t now = SdkUtil::CurrentTimeMilis();
  if (tMemPromo4Native < 0) tMemPromo4Native = now;
  if (gameNtPromoCurr && now - tMemPromo4Native < kNativeHoldMillis) return gameNtPromoCurr;
  // Without a stored list the earlier pick is returned, which may be null.
  if (const std::optional<PromoGames> games = rotation().storedGames()) {
    const auto picture = orient == MyAdNativeOrient::Vertical ? &PromoGameOb::imgV : &PromoGameOb::imgH;
    gameNtPromoCurr = rotation().pickForNative(*games, picture);
  }
  return gameNtPromoCurr;
}

// Taken by value, so the game can still be opened after the current pick has been replaced.
void FIRhelper::onClickPromoGame(PromoGamePtr game) {
  if (!game) return;
  reportClick(Place::Button, *game, "click_promo");
  // A tap on a game that is no longer the current one leaves the current pick alone.
  if (!gamePromoCurr || gamePromoCurr->name == game->name) nextGamePromo();
  openPage(*game);
}

void FIRhelper::onclickNativePromo(PromoGamePtr game) {
  if (!game) return;
  reportClick(Place::Native, *game, "click_promont");
  if (!gameNtPromoCurr || gameNtPromoCurr->name == game->name) {
    // Cleared first, as getGame4Native() could otherwise return the tapped game again within the
    // hold time.
    gameNtPromoCurr = nullptr;
    getGame4Native(MyAdNativeOrient::Horizontal);
  }
  openPage(*game);
}

}  // namespace zuvizi::sdk
