#pragma once

#include <string>

#include "engine/ref.hpp"

namespace zuvizi::sdk {

enum class RES_type { GOLD, CRYSTAL, HEART };
enum class Level_type { Common, Normal, Troll };

/// The wallet, and the level counters of the services. A name is used in its key as it is given; an enumerator stands
/// for its name in lower case. Sums saturate.
class GameRes : public engine::Tracked {
 public:
  /// Takes the balance before a change, and that plus the change.
  using Changed = engine::Callback<int, int>;

  static GameRes& Instance();

  /// A balance that was never stored becomes `defaultva`. None reads below 0.
  static int getRes(RES_type type, int defaultva = 0);
  static int getRes(const std::string& nameRes, int defaultva = 0);
  /// Whether the balance covers this change.
  static bool isAddRes(RES_type type, int value);
  static bool isAddRes(const std::string& nameRes, int value);

  /// A spend beyond the balance empties it and gives false. With a delay in seconds of game time it gives true at once;
  /// only then is `cbAddRes` called.
  static bool AddRes(RES_type type, int value, const std::string& desUpdate = {}, bool isLog = false,
                     float delayTime = 0, Changed cbAddRes = {});
  static bool AddRes(const std::string& nameRes, int value, const std::string& desUpdate = {}, bool isLog = false,
                     float delayTime = 0, Changed cbAddRes = {});
  static bool doAddRes(const std::string& nameRes, int value, const std::string& desUpdate, bool isLog,
                       const Changed& cbAddRes);

  /// Read from the store once.
  static int LevelCommon();
  /// An empty name is the common counter.
  static int GetLevel(Level_type lvType);
  static int GetLevel(const std::string& nameLevel);
  static void SetLevel(Level_type lvType, int lv);
  static void SetLevel(const std::string& nameLevel, int lv);
  /// Raises the common counter as well.
  static void IncreaseLevel(Level_type lvType);
  static void IncreaseLevel(const std::string& nameLevel);
  /// Raises the normal counter to the level that older versions stored.
  static void transLevelOld2New();

 private:
  static void WaiAddRes(const std::string& nameRes, int value, const std::string& desUpdate, bool isLog,
                        float delayTime, Changed cbAddRes);

  int lvCommon = -1;
};

}  // namespace zuvizi::sdk
