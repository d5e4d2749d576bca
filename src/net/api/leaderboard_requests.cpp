#include "net/api/leaderboard_requests.hpp"

#include <fmt/format.h>

#include "platform/backend_addresses.hpp"

namespace Myapi {
namespace {

using platform::percentEncode;

std::string endpoint(const std::string& nameAndQuery) {
  return platform::kLeaderboardBackend.address(engine::host().settings) + "/api/" + nameAndQuery;
}

}  // namespace

void GetPlayerInfo::check(int page, Callback callBack) {
  ask(endpoint(fmt::format("dailyleaderboard?page={}", page)), std::move(callBack));
}

void PlayerLogin::checkLogin(const std::string& name, Callback callBack) {
  ask(endpoint("login?name=" + percentEncode(name)), std::move(callBack));
}

std::string PushPlayerInfo::queryOf(const Info& result) {
  return fmt::format("userid={}&name={}&platform={}&country={}&number_steps={}&time_completed={}&point={}",
                     percentEncode(result.userid), percentEncode(result.name), percentEncode(result.platform),
                     percentEncode(result.country), result.number_steps, result.time_completed, result.point);
}

void PushPlayerInfo::check(const std::string& data, Callback callBack) {
  ask(endpoint("savedata?" + data), std::move(callBack));
}

void GiftCodeAPI::check(const std::string& /*code*/, Callback callBack) { ask("", std::move(callBack)); }

}  // namespace Myapi
