#pragma once

#include <optional>
#include <string>
#include <vector>

// The backend's replies. Each field bears the name of its JSON member.
namespace Myapi {

/// One entry of the leaderboard.
struct Info {
  std::string userid;  ///< The game sends the player's name.
  std::string name;
  std::string platform;
  std::string country;
  int number_steps = 0;
  int time_completed = 0;  ///< Carries the run's tube points, whatever its name.
  int point = 0;
  int top = 0;  ///< The rank, by the server's word.

  bool operator==(const Info&) const = default;
};

struct PlayerData {
  std::optional<std::vector<Info>> data;  ///< Nothing when the reply has no list. Null entries are dropped.
  int status = 0;

  void datas() const {}
};

struct Login {
  static constexpr int kAccepted = 1;

  std::string mess;
  int status = 0;
};

struct GiftCodeRewardOb {
  int amount = 0;
  int type = 0;
};

struct GiftCodeOb {
  std::string message;
  std::optional<std::vector<GiftCodeRewardOb>> rewards;
  int status = 0;

  /// No reward can be had by a code, so it grants nothing.
  void RcvReward() const {}
};

struct LogInstallOb {
  std::string message;
  int status = 0;
};

/// Members match by name, exactly or else in any case; missing ones keep their defaults. An empty text and null give
/// nothing. Throws for a text that is no JSON or does not fit the record.
template <class Record>
std::optional<Record> decodeReply(const std::string& text);

}  // namespace Myapi
