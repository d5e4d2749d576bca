#pragma once

#include <limits>
#include <string>

#include "engine/stored.hpp"

/// The game's own keys. Saved games depend on every name here, the crossed ones too.
namespace game::PrefsUtils {

using engine::Stored;

/// The level number of a mode. Each `set` also advances the shown number of the active mode by one.
struct LevelNumber {
  Stored<int> stored;
  int highestKept = std::numeric_limits<int>::max();  ///< Above it, the shown number is stored instead.

  /// At least 1, and never so high that the next would not fit.
  int operator()() const;
  void set(int level) const;
};

/// A number that is no skin reads as the default.
struct SkinNumber : Stored<int> {
  int operator()() const;
};

// Level progress and play mode.
inline constexpr LevelNumber Level1{{"Level", 1}};              ///< The newer mode's, and the player's level for gates.
inline constexpr LevelNumber Level{{"Level2", 1}, 150};         ///< The classic mode's.
inline constexpr Stored<int> CurrentLevel2{"CurrentLevel", 1};  ///< Shown for the newer mode.
inline constexpr Stored<int> CurrentLevel1{"CurrentLevel2", 1};  ///< Shown for the classic mode.
inline constexpr Stored<bool> checkmode{"checkmode", true};      ///< True for the newer mode.
inline constexpr Stored<int> Mode{"config_mode", 2};             ///< The variant of the pour rule.
inline constexpr Stored<bool> IsLongChair{"IsLongChair", true};
inline constexpr Stored<int> lastplayMode{IsLongChair.key};  ///< 1 classic, 2 newer; it shares its key.
inline constexpr Stored<std::string> levelConfig{"LevelConfig"};
inline constexpr Stored<int> VersionLevel{"VersionLevel"};
inline constexpr Stored<int> CurrentVersionLevel{"CurrentVersionLevel"};
inline constexpr Stored<std::string> LevelUrl{"CurrentLevelUrl"};

// The board and the settings.
inline constexpr Stored<int> BackStep{"BackStep", 5};        ///< Undos left.
inline constexpr Stored<bool> TutisShow{"TutisShow", true};  ///< False while the ranking hint blocks taps.
inline constexpr Stored<bool> IsPlayDailyLevel{"IsPlayDailyLevel", true};
inline constexpr Stored<bool> SoundOn{"Sound", true};
inline constexpr Stored<bool> VibrateOn{"Vibrate", true};
inline constexpr Stored<int> BGSelected{"BGSelected", 1};  ///< 0 is the 2D view, 1 the 2.5D, 2 the 3D.
inline constexpr Stored<int> BG2D{"BG2D"};
inline constexpr Stored<int> BG25D{"BG25D"};
inline constexpr Stored<int> BG3D{"BG3D"};
inline constexpr SkinNumber CurrentTubeId{{"CurrentTubeId", 1}};

// Rewards and the shop.
/// The wallet's gold.
int Money();
inline constexpr Stored<int> Exp{"Exp"};
/// Holds `kBonusChest` from the moment that the experience bar fills until its bonus has paid, so that a bonus left by
/// a quit or a kill is offered again.
inline constexpr Stored<int> CurrentChest{"CurrentChest"};
inline constexpr int kBonusChest = 9;
inline constexpr Stored<bool> IsShowRate{"IsShowRate", true};  ///< True until the rate prompt has been shown.
inline constexpr Stored<int> CountGetTubeRandom{"CountGetTubeRandom"};
inline constexpr Stored<int> CountGetDecoRandom{"CountGetDecoRandom"};
inline constexpr Stored<bool> IsFirtTimePlay{"IsFirtTimePlay", true};

// The daily level and the ranking. The date is that on which the days passed were last counted.
inline constexpr Stored<int> day{"day"};
inline constexpr Stored<int> month{"month"};
inline constexpr Stored<int> year{"year"};
inline constexpr Stored<int> LevelDaily{"LevelDaily", 1};
inline constexpr Stored<int> MoveCount{"MoveCount"};
inline constexpr Stored<int> Timers{"Timers"};                   ///< The points of the daily run.
inline constexpr Stored<bool> IsEnterName{"IsEnterName", true};  ///< True until a name has been accepted.
inline constexpr Stored<std::string> PlayerName{"PlayerName"};
inline constexpr Stored<std::string> PlayerID{"PlayerID"};
inline constexpr Stored<bool> isShowRankTut{"isShowRankTut", true};
inline constexpr Stored<int> noAdsCount{"noAdsCount"};

// The room and the club. -1 means none.
inline constexpr Stored<int> Free{"free"};  ///< How far the free first decorations have got; 3 is done.
inline constexpr Stored<int> LastDecoration{"Decoration", -1};
inline constexpr Stored<int> LevelDecoration{"LevelDecoration", 1};
inline constexpr Stored<int> CurrenselectDeco{"CurrenselectDeco", -1};
inline constexpr Stored<int> DecoUnlockCount{"DecoUnlockCount"};
inline constexpr Stored<int> Price{"Price", 50};
inline constexpr Stored<int> CurrentPrice{"CurrentPrice", 50};
inline constexpr Stored<int> currentGround{"currentGround", -1};
inline constexpr Stored<int> currentWall{"currentWall", -1};
inline constexpr Stored<int> currentInTable{"currentInTable", -1};
inline constexpr Stored<int> FirstTimeInHouse{"FirstTimeInHouse"};

// Tube skins and shop decorations, each numbered from 1 and holding an `Ownership`.
enum Ownership { kLocked = 0, kOwned = 1, kEquipped = 2 };
inline constexpr int kSkinCount = 12;
inline constexpr int kFirstCharacterSkin = 9;
/// Whether its complete tubes turn into dancers.
constexpr bool isCharacterSkin(int skin) { return skin >= kFirstCharacterSkin && skin <= kSkinCount; }
inline constexpr int kDecorationCount = 12;
std::string skinKey(int skin);
std::string decorationKey(int decoration);

/// Gives a new player the first skin and the first decoration. A key that exists is left alone.
void seedFirstItems();

}  // namespace game::PrefsUtils
