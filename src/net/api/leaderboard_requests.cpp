#include "net/api/leaderboard_requests.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "platform/backend_addresses.hpp"

namespace Myapi {
namespace {

using platform::percentEncode;

/// A random mark of this install, made at its first login, by which the server knows a name that it gave this player.
constexpr engine::Stored<std::string> kInstallMark{"mem_leaderboard_install"};

std::string endpoint(const std::string& nameAndQuery) {
  return platform::kLeaderboardBackend.address(engine::host().settings) + "/api/" + nameAndQuery;
}

constexpr std::size_t kInstallMarkLength = 32;

/// A mark as `installMark` makes it: lower-case hexadecimal digits, 32 of them.
bool isInstallMark(std::string_view mark) {
  return mark.size() == kInstallMarkLength && mark.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// A stored mark of another form than the one made here was not made by this game, and is made afresh.
std::string installMark() {
  std::string mark = kInstallMark();
  if (!isInstallMark(mark)) {
    // Two installs could share the mark only by sharing both their seed and the moment.
    engine::RandomStream draws(engine::Random::stream().next() ^
                               static_cast<std::uint64_t>(engine::host().clock.utcMillis()));
    mark = fmt::format("{:016x}{:016x}", draws.next(), draws.next());
    kInstallMark.set(mark);
  }
  return mark;
}

}  // namespace

void GetPlayerInfo::check(int page, Callback callBack) {
  ask(endpoint(fmt::format("dailyleaderboard?page={}", page)), std::move(callBack));
}

void PlayerLogin::checkLogin(const std::string& name, Callback callBack) {
  ask(endpoint("login?name=" + percentEncode(name) + "&install=" + percentEncode(installMark())), std::move(callBack));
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
