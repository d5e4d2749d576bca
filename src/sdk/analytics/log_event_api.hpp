#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ref.hpp"

namespace zuvizi::sdk {

// The names of these four go over the wire.
enum class MyEventLog { login, logLevel, logResource, logSessionMode, logAd, logDie, AdsMaxConversionData };
enum class TypeDif { Easy, Normal, Hard };
enum class LevelPassStatus { Play, PlayRe, PlayAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };
enum class AdsTypeLog { Interstitial, Reward };

/// A value outside its enumeration is named by its number.
std::string nameOf(MyEventLog value);
std::string nameOf(TypeDif value);
std::string nameOf(LevelPassStatus value);
std::string nameOf(AdsTypeLog value);

}  // namespace zuvizi::sdk

namespace Myapi {

using zuvizi::sdk::AdsTypeLog, zuvizi::sdk::LevelPassStatus, zuvizi::sdk::MyEventLog, zuvizi::sdk::TypeDif;

class RetryQueue;

/// The game's own event log. A record that does not reach the server is kept, also across starts, and sent again when a
/// later one gets through.
class LogEventApi : public engine::Tracked {
 public:
  static LogEventApi& Instance();

  LogEventApi();
  ~LogEventApi() override;

  void logLogin();
  void logLevel(int lv, const std::string& gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                const std::string& where);
  void logResource(int lv, const std::string& flowtype, const std::string& itemtype, int itemid,
                   const std::string& currency, int amount, int vaB, int vaA, const std::string& des);
  void logSessionMode(int lv, const std::string& mode, std::int64_t startTime, std::int64_t endTime, int duration);
  void LogAds(AdsTypeLog typeLog, const std::string& where);
  /// Nothing forces a record past the stored switch.
  void LogEvent(MyEventLog eventLog, const std::string& jsonData, bool isFoceLog = false);

  /// Sends the kept records, oldest first and one at a time, until one fails.
  void pushMemLog();
  /// The address of an event of this kind, made now.
  std::string getbaseParam(MyEventLog eventlog) const;

 private:
  static std::string country();

  std::unique_ptr<RetryQueue> listQueueLog_;
  bool retrying_ = false;
};

}  // namespace Myapi
