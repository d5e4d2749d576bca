/*
 * Builds the JSON bodies of the individual log events and turns the enumerations into the names
 * the server receives. The log methods assemble their fields and hand them to LogEvent, which
 * decides whether anything is sent. LogAds also keeps a stored running number for ads.
 */
#include <limits>

#include "engine/stored.hpp"
#include "platform/json.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/shell/game_res.hpp"

namespace zuvizi::sdk {
namespace {

// The value is the index into the names, so each list must keep the order of its enumeration.
// LevelPassStatus 4 gives "WinAgain", whereas a TypeDif of 3 lies past the end and gives "3". The
// check also catches negative values, which would otherwise read before the list.
std::string nameIn(std::initializer_list<const char*> names, auto value) {
  const auto index = static_cast<int>(value);
  return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::to_string(index);
}

}  // namespace

// These names also form the path of the request address in getbaseParam, so renaming one changes
// where its events go.
std::string nameOf(MyEventLog value) {
  return nameIn({"login", "logLevel", "logResource", "logSessionMode", "logAd", "logDie", "AdsMaxConversionData"},
                value);
}

std::string nameOf(TypeDif value) { return nameIn({"Easy", "Normal", "Hard"}, value); }

std::string nameOf(LevelPassStatus value) {
  return nameIn({"Play", "PlayRe", "PlayAgain", "Win", "WinAgain", "Lose", "LoseAgain", "Skip", "End4Re", "EndOther"},
                value);
}

std::string nameOf(AdsTypeLog value) { return nameIn({"Interstitial", "Reward"}, value); }

}  // namespace zuvizi::sdk

namespace Myapi {

using platform::dumpJson;

void LogEventApi::logLogin() { LogEvent(MyEventLog::login, dumpJson({{"country", country()}})); }

void LogEventApi::logLevel(int lv, const std::string& gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus,
                           int dua, const std::string& where) {
  LogEvent(MyEventLog::logLevel, dumpJson({{"level", lv},
                                           {"mode", gameMode},
                                           {"levelDifficulty", nameOf(typeDif)},
                                           {"duration", std::to_string(dua)},
                                           {"passLevelStatus", nameOf(passLevelStatus)},
                                           {"where", where}}));
}

// The amounts before and after are sent as the caller gives them; nothing here derives one from
// the other.
void LogEventApi::logResource(int lv, const std::string& flowtype, const std::string& itemtype, int itemid,
                              const std::string& currency, int amount, int vaB, int vaA, const std::string& des) {
  LogEvent(MyEventLog::logResource, dumpJson({{"level", lv},
                                              {"flowType", flowtype},
                                              {"itemType", itemtype},
                                              {"itemId", itemid},
                                              {"currency", currency},
                                              {"amount", amount},
                                              {"valueBefore", vaB},
                                              {"valueAfter", vaA},
                                              {"dictionaryDetail", des}}));
}

void LogEventApi::logSessionMode(int lv, const std::string& mode, std::int64_t startTime, std::int64_t endTime,
                                 int duration) {
  LogEvent(
      MyEventLog::logSessionMode,
      dumpJson(
          {{"level", lv}, {"mode", mode}, {"startTime", startTime}, {"endTime", endTime}, {"duration", duration}}));
}

void LogEventApi::LogAds(AdsTypeLog typeLog, const std::string& where) {
  constexpr engine::Stored<int> kAdNumber{"gameResCountAds", 1};
  // Interstitial and rewarded ads share one counter, which starts at 1: the first ad is logged as
  // 1 and leaves 2 in the store.
  const int count = kAdNumber();
  LogEvent(MyEventLog::logAd, dumpJson({{"level", zuvizi::sdk::GameRes::LevelCommon()},
                                        {"typeAd", nameOf(typeLog)},
                                        {"where", where},
                                        {"count", count}}));
  // The counter moves on even when the event log is switched off, because LogEvent then simply
  // returns. At the largest int it stays put, since adding 1 would overflow.
  if (count < std::numeric_limits<int>::max()) kAdNumber.set(count + 1);
}

}  // namespace Myapi
