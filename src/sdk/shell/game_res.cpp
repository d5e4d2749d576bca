/*
 * Keeps named whole-number balances and level counters in PlayerPrefsBase. Overloads that take an
 * enumerator turn it into a name and call the ones that take a string. AddRes applies a change at
 * once through doAddRes, or leaves it to WaiAddRes, which ends in doAddRes as well. The common
 * level is also cached in lvCommon, so it has to be written through SetLevel for cache and store
 * to agree.
 */
#include "sdk/shell/game_res.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/engine.hpp"
#include "sdk/analytics/adjust_helper.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/shell/player_prefs_base.hpp"

namespace zuvizi::sdk {
namespace {

/// A balance that reads as this has never been stored.
constexpr int kMissing = -100000234;
constexpr std::string_view kCommonLevelKey = "game_res_lv_cm";
constexpr std::string_view kOldLevelKey = "game_res_level";

PlayerPrefsBase& store() { return PlayerPrefsBase::Instance(); }
std::string balanceKey(const std::string& name) { return "game_res_" + name; }
std::string levelKey(const std::string& name) { return "game_res_lv_" + name; }

// The names must stand in the order of the enumerators, and at() throws for a value past the end.
// They are part of the stored keys, so a renamed entry would no longer find its old balance.
std::string nameOf(RES_type type) { return std::array{"gold", "crystal", "heart"}.at(static_cast<std::size_t>(type)); }
// Common gives an empty name, which GetLevel and SetLevel take for the common counter.
std::string nameOf(Level_type type) { return std::array{"", "normal", "troll"}.at(static_cast<std::size_t>(type)); }

int saturatedSum(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // Two ints always fit in a 64-bit sum, so nothing overflows before the clamp: 2147483647 + 1
  // stays 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

void logChange(const std::string& name, int value, int before, int after, const std::string& description) {
  // A change of 0 is logged as a spend. The value keeps its sign, so a spend of 5 is logged as -5.
  const bool gain = value > 0;
  AdjustHelper::LogEvent(gain ? AdjustEventName::ResGet : AdjustEventName::ResSpend,
                         {{name, std::to_string(value)}, {"des", description}});
  Myapi::LogEventApi::Instance().logResource(GameRes::LevelCommon(), gain ? "source" : "sink", name, 1, name, value,
                                             before, after, description);
}

// A counter never stored reads as 1, so its first raise stores 2.
void increaseCounter(const std::string& key) { store().setInt(key, saturatedSum(store().getInt(key, 1), 1)); }
void increaseCommonLevel() { GameRes::SetLevel(Level_type::Common, saturatedSum(GameRes::LevelCommon(), 1)); }

}  // namespace

GameRes& GameRes::Instance() { return engine::perWorld<GameRes>(); }

int GameRes::getRes(RES_type type, int defaultva) { return getRes(nameOf(type), defaultva); }

int GameRes::getRes(const std::string& nameRes, int defaultva) {
  const int balance = store().getInt(balanceKey(nameRes), kMissing);
  // A debt would swallow the next payment: no writer stores one, so it can only have come from outside.
  if (balance != kMissing) return std::max(balance, 0);
  // Storing the default makes it a one-time gift: with a default of 50, a new balance reads 50,
  // and once spent down to 0 it reads 0, not 50 again. A default of 0 is not stored, so a later
  // call can still bring another.
  if (defaultva != 0) store().setInt(balanceKey(nameRes), defaultva);
  return defaultva;
}

bool GameRes::isAddRes(RES_type type, int value) { return isAddRes(nameOf(type), value); }
bool GameRes::isAddRes(const std::string& nameRes, int value) { return saturatedSum(getRes(nameRes), value) >= 0; }

bool GameRes::AddRes(RES_type type, int value, const std::string& desUpdate, bool isLog, float delayTime,
                     Changed cbAddRes) {
  return AddRes(nameOf(type), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(const std::string& nameRes, int value, const std::string& desUpdate, bool isLog, float delayTime,
                     Changed cbAddRes) {
  if (delayTime <= 0) return doAddRes(nameRes, value, desUpdate, isLog, {});
  WaiAddRes(nameRes, value, desUpdate, isLog, delayTime, std::move(cbAddRes));
  // True means only that the change is scheduled. The balance is read when the wait ends, and the
  // result of doAddRes is then dropped.
  return true;
}

// The wallet itself owns the wait, so that no change of scene can lose a payment.
void GameRes::WaiAddRes(const std::string& nameRes, int value, const std::string& desUpdate, bool isLog,
                        float delayTime, Changed cbAddRes) {
  // The tween serves purely as a timer, so its step callback does nothing.
  engine::tween::value(Instance(), 0, 1, delayTime, [](float) {
  }).onComplete(Instance().owned([=] { doAddRes(nameRes, value, desUpdate, isLog, cbAddRes); }));
}

bool GameRes::doAddRes(const std::string& nameRes, int value, const std::string& desUpdate, bool isLog,
                       const Changed& cbAddRes) {
  const int before = getRes(nameRes);
  const int after = saturatedSum(before, value);
  // The callback runs before the store: getRes still gives the old balance inside it, and it must
  // not change this balance itself, as the write below would replace that.
  cbAddRes(before, after);
  if (isLog) logChange(nameRes, value, before, after, desUpdate);
  // With a balance of 10 and a change of -15, the callback and the log get -5, 0 is stored and the
  // result is false.
  store().setInt(balanceKey(nameRes), std::max(after, 0));
  return after >= 0;
}

int GameRes::LevelCommon() {
  int& cached = Instance().lvCommon;
  // A negative cache means not read yet; a level never stored counts as 1.
  if (cached < 0) cached = store().getInt(kCommonLevelKey, 1);
  return cached;
}

int GameRes::GetLevel(Level_type lvType) { return GetLevel(nameOf(lvType)); }

int GameRes::GetLevel(const std::string& nameLevel) {
  return nameLevel.empty() ? LevelCommon() : store().getInt(levelKey(nameLevel), 1);
}

void GameRes::SetLevel(Level_type lvType, int lv) { SetLevel(nameOf(lvType), lv); }

void GameRes::SetLevel(const std::string& nameLevel, int lv) {
  if (!nameLevel.empty()) return store().setInt(levelKey(nameLevel), lv);
  Instance().lvCommon = lv;
  store().setInt(kCommonLevelKey, lv);
}

void GameRes::IncreaseLevel(Level_type lvType) {
  increaseCommonLevel();
  // Common has already been raised above. Without this test it would also raise a counter under
  // the bare key prefix, which GetLevel does not read for an empty name.
  if (lvType != Level_type::Common) increaseCounter(levelKey(nameOf(lvType)));
}

void GameRes::IncreaseLevel(const std::string& nameLevel) {
  increaseCommonLevel();
  increaseCounter(levelKey(nameLevel));
}

void GameRes::transLevelOld2New() {
  const int old = store().getInt(kOldLevelKey, 1);
  // Only a higher old level is taken over, so running this again changes nothing: old 12 lifts a
  // normal 5 to 12, and the next run finds 12 and stops. The common counter is left as it is.
  if (GetLevel(Level_type::Normal) < old) SetLevel(Level_type::Normal, old);
}

}  // namespace zuvizi::sdk
