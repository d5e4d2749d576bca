/*
 * Decides which promoted game each place shows next, and keeps its whole state in the preferences.
 * The game list is stored as JSON and parsed anew at each read. The button and the native slots
 * store the package that is due next, while the tiles store a position in the list. Taps are kept
 * as one string for each kind of place, and the pickers search it to leave tapped games out or put
 * them last.
 */
#include "sdk/shell/promo/promo_rotation.hpp"

#include "engine/log.hpp"
#include "platform/text.hpp"

namespace zuvizi::sdk {
namespace {

using platform::Json;
using Place = PromoRotation::Place;

constexpr const char* kVersionKey = "mem_ver_gamepromo";
constexpr const char* kListKey = "cf_game_promo";
constexpr const char* kButtonTurnKey = "mem_game_will_promo";
constexpr const char* kNativeTurnKey = "mem_game_will_ntpromo";
constexpr const char* kTileTurnKey = "mem_idx_promo_ed";

constexpr std::int64_t kRestMillis = 86'400'000;
// Lengths in characters: a shorter picture address is not stored, and a shorter package in a turn
// key counts as no turn.
constexpr std::size_t kShortestPicture = 4, kShortestPackage = 5;

const char* clicksKey(Place place) {
  return place == Place::Button ? "mem_game_promo_click" : "mem_game_ntpromo_click";
}

Json writePromoGame(const PromoGameOb& game) {
  Json data = {
      {"name", game.name}, {"pkg", game.pkg}, {"appid", game.appid}, {"icon", game.icons}, {"link", game.link}};
  if (game.imgH.size() >= kShortestPicture) data["ad_h"] = game.imgH;
  if (game.imgV.size() >= kShortestPicture) data["ad_v"] = game.imgV;
  data["des"] = game.des;
  return data;
}

/// With no package stored, it is anyone's turn.
bool hasTurn(const PromoGameOb& game, const std::string& turn) {
  return turn.size() < kShortestPackage || game.pkg == turn;
}

}  // namespace

PromoGamePtr readPromoGame(const Json& gameData) {
  auto game = std::make_shared<PromoGameOb>();
  gameData.at("pkg").get_to(game->pkg);
  gameData.at("name").get_to(game->name);
  gameData.at("appid").get_to(game->appid);
  game->setImg(gameData.at("icon").get<std::string>());
  gameData.at("link").get_to(game->link);
  gameData.at("des").get_to(game->des);
  // writePromoGame may have left these two out, so they read as empty when missing, whereas a
  // missing member above throws.
  game->imgH = gameData.value("ad_h", "");
  game->imgV = gameData.value("ad_v", "");
  return game;
}

std::optional<PromoGames> PromoRotation::storedGames() const {
  const Json list = platform::parseJson(prefs_.getString(kListKey));
  if (!list.contains("games") || !list["games"].is_array()) return std::nullopt;
  // One unreadable game discards the whole list, so callers never get a part of it.
  try {
    PromoGames games;
    for (const Json& gameData : list["games"]) games.push_back(readPromoGame(gameData));
    return games;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

bool PromoRotation::adoptVersion(int version) {
  if (prefs_.getInt(kVersionKey) >= version) return false;
  prefs_.setInt(kVersionKey, version);
  // The tile position may stay, as pickForTiles brings it back into range by itself. The taps stay
  // too.
  for (const char* key : {kListKey, kButtonTurnKey, kNativeTurnKey}) prefs_.setString(key, "");
  return true;
}

bool PromoRotation::adoptGames(const PromoGames& games) {
  const PromoGames stored = storedGames().value_or(PromoGames());
  const auto isStored = [&](const PromoGamePtr& game) {
    return std::ranges::find(stored, game->pkg, &PromoGameOb::pkg) != stored.end();
  };
  // Games are compared by package alone. With A, B and C stored, a list of A and B changes
  // nothing, while A and D replaces the whole stored list.
  if (!stored.empty() && std::ranges::all_of(games, isStored)) return false;

  Json list = {{"games", Json::array()}};
  for (const PromoGamePtr& game : games) list["games"].push_back(writePromoGame(*game));
  prefs_.setString(kListKey, platform::dumpJson(list));
  return true;
}

void PromoRotation::rememberClick(Place place, const PromoGameOb& game, std::int64_t nowMillis) {
  // Each entry is a semicolon, the package, a comma and the time, so two taps read
  // ";com.a,1000;com.b,2000".
  prefs_.setString(clicksKey(place), fmt::format("{};{},{}", prefs_.getString(clicksKey(place)), game.pkg, nowMillis));
}

bool PromoRotation::isClicked(Place place, const PromoGameOb& game) const {
  return prefs_.getString(clicksKey(place)).find(game.pkg) != std::string::npos;
}

// With the time at 100,000,000 the limit is 13,600,000: a tap at 13,599,999 goes and one at
// 13,600,000 stays. Native taps are not aged here; pickForNative clears them once no untapped game
// is left.
void PromoRotation::forgetOldClicks(std::int64_t nowMillis) {
  std::vector<std::string> kept;
  bool anyExpired = false;
  for (const std::string& entry : platform::split(prefs_.getString(clicksKey(Place::Button)), ';')) {
    const std::vector<std::string> fields = platform::split(entry, ',');
    const auto time = fields.size() == 2 ? platform::parseNumber<std::int64_t>(fields[1]) : std::nullopt;
    // An entry without exactly two fields and a number, such as the empty piece before the first
    // semicolon, is passed over and does not by itself cause a rewrite.
    if (!time) continue;
    const bool expired = *time < nowMillis - kRestMillis;
    if (!expired) kept.push_back(entry);
    anyExpired = anyExpired || expired;
  }
  if (anyExpired) prefs_.setString(clicksKey(Place::Button), fmt::format("{}", fmt::join(kept, ";")));
}

PromoGamePtr PromoRotation::pickForButton(const PromoGames& games) {
  PromoGames rested = games;
  std::erase_if(rested, [this](const PromoGamePtr& game) { return isClicked(Place::Button, *game); });

  const std::string turn = prefs_.getString(kButtonTurnKey);
  for (std::size_t i = 0; i < rested.size(); ++i) {
    if (!hasTurn(*rested[i], turn)) continue;
    // The turn moves on among the untapped games and wraps: with A, B and C, showing C stores A. A
    // lone game needs no turn.
    if (games.size() > 1) prefs_.setString(kButtonTurnKey, rested[(i + 1) % rested.size()]->pkg);
    return rested[i];
  }
  // Reached when the stored package is not among the untapped games, for instance because it was
  // tapped. The first untapped game stands in, and the stored turn is left as it is.
  return rested.empty() ? nullptr : rested.front();
}

PromoGames PromoRotation::pickForTiles(const PromoGames& games, int count) {
  const int total = static_cast<int>(games.size());
  int position = prefs_.getInt(kTileTurnKey);
  if (position < 0 || position >= total) position = 0;
  engine::log("didaz: fir getListGamePromo idxproed={}", position);

  PromoGames picked, reserve;
  // With four games, position 3, a count of 2 and the game at 3 tapped, that one goes to the
  // reserve, 0 and 1 are picked, and 2 is stored. An empty list skips the loop, so the remainder
  // never divides by zero.
  for (int visited = 0; visited < total && std::ssize(picked) < count; ++visited) {
    (isClicked(Place::Button, *games[position]) ? reserve : picked).push_back(games[position]);
    position = (position + 1) % total;
  }
  prefs_.setInt(kTileTurnKey, position);

  for (const PromoGamePtr& game : reserve) {
    if (std::ssize(picked) < count) picked.push_back(game);
  }
  // The records are shared with the caller's list, which loses these addresses too; the stored
  // list is untouched.
  for (const PromoGamePtr& game : picked) game->imgH = game->imgV = "";
  return picked;
}

PromoGamePtr PromoRotation::pickForNative(const PromoGames& games, std::string PromoGameOb::*picture) {
  PromoGames rested, clicked;
  for (const PromoGamePtr& game : games) {
    if (!((*game).*picture).empty()) (isClicked(Place::Native, *game) ? clicked : rested).push_back(game);
  }
  const std::string turn = prefs_.getString(kNativeTurnKey);
  const auto due = std::ranges::find_if(rested, [&](const PromoGamePtr& game) { return hasTurn(*game, turn); });

  // All games with this picture have been tapped, or there are none. The taps are wiped so that
  // the round starts again, beginning with the first tapped game.
  if (rested.empty()) {
    for (const char* key : {clicksKey(Place::Native), kNativeTurnKey}) prefs_.setString(key, "");
    if (clicked.empty()) return nullptr;
  }
  const PromoGamePtr chosen = due != rested.end() ? *due : rested.empty() ? clicked.front() : rested.front();
  // The next turn is counted in the full list, where the chosen game is sure to be found. It may
  // therefore name a game without this picture, and then the first untapped one is taken. For the
  // last of three, next is 3 and wraps to 0.
  const std::size_t next = std::ranges::find(games, chosen) - games.begin() + 1;
  prefs_.setString(kNativeTurnKey, games[next % games.size()]->pkg);
  return chosen;
}

}  // namespace zuvizi::sdk
