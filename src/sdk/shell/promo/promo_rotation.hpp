#pragma once

#include <cstdint>
#include <optional>

#include "platform/json.hpp"
#include "platform/preferences.hpp"
#include "sdk/shell/promo/promo_game_ob.hpp"

namespace zuvizi::sdk {

/// Throws when a required member is missing, or a member is not text.
PromoGamePtr readPromoGame(const platform::Json& gameData);

/// The stored list of promoted games, the taps on them, and whose turn it is in each place. Every record that it hands
/// out is freshly read, and the caller's own.
class PromoRotation {
 public:
  /// The button and the tiles share one memory of taps; native-ad slots have another.
  enum class Place { Button, Native };

  explicit PromoRotation(platform::Preferences& prefs) : prefs_(prefs) {}

  /// Nothing when no list is stored, or it cannot be read.
  std::optional<PromoGames> storedGames() const;
  /// A higher version than any before clears the list and the turns, and gives true.
  bool adoptVersion(int version);
  /// Stores the list if it brings a game that the stored one lacks, and gives true then.
  bool adoptGames(const PromoGames& games);

  void rememberClick(Place place, const PromoGameOb& game, std::int64_t nowMillis);
  bool isClicked(Place place, const PromoGameOb& game) const;
  /// The button's taps are forgotten after a day.
  void forgetOldClicks(std::int64_t nowMillis);

  // Each of these takes a turn in `games`.
  PromoGamePtr pickForButton(const PromoGames& games);
  /// Tapped games only fill what the others leave.
  PromoGames pickForTiles(const PromoGames& games, int count);
  /// Among the games that have the `picture`.
  PromoGamePtr pickForNative(const PromoGames& games, std::string PromoGameOb::*picture);

 private:
  platform::Preferences& prefs_;
};

}  // namespace zuvizi::sdk
