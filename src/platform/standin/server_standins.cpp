/*
 * Answers the leaderboard and event log addresses in process. Each leaderboard request builds a
 * Leaderboard from its file, runs the one method that belongs to the address, and saves before it
 * reports success, so no state stays in memory between requests. Names and their owners last from
 * day to day, while results count only for the local day on which they were saved.
 */
#include "platform/standin/server_standins.hpp"

#include <algorithm>
#include <map>

#include "platform/backend_addresses.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"

namespace platform::standin {
namespace {

// These go in the body. A refused name is still an HTTP 200, so a caller has to read `status` to
// tell the two apart.
constexpr int kAccepted = 1, kRefused = 0;
constexpr int kPageSize = 50;
constexpr std::int64_t kMillisPerDay = 86'400'000;

HttpReply answer(const Json& body) { return HttpReply::answered(200, dumpJson(body)); }

struct Result {
  std::string userid, name, platform, country;
  int number_steps = 0, time_completed = 0, point = 0;
};

Json toJson(const Result& result) {
  return {{"userid", result.userid},
          {"name", result.name},
          {"platform", result.platform},
          {"country", result.country},
          {"number_steps", result.number_steps},
          {"time_completed", result.time_completed},
          {"point", result.point}};
}

/// From any source of named texts: a query, or a stored record.
Result readResult(const std::function<std::string(const char*)>& text) {
  // Text that is not a whole number that fits an int counts as 0: "12" gives 12, while "4.5" and
  // an empty text give 0.
  const auto number = [&](const char* name) { return parseNumber<int>(text(name)).value_or(0); };
  return {text("userid"),           text("name"),   text("platform"), text("country"), number("number_steps"),
          number("time_completed"), number("point")};
}

// Gives a stored member in the form a query would have, so that readResult serves both: the number
// 7 becomes "7" and is parsed again. A missing member is an empty text.
std::string memberText(const Json& record, const char* name) {
  const auto member = record.find(name);
  if (member == record.end()) return {};
  return member->is_string() ? member->get<std::string>() : dumpJson(*member);
}

/// The server's state for the length of one request. Whatever in its file makes no sense counts as missing.
class Leaderboard {
 public:
  explicit Leaderboard(const Hub& hub)
      : file_(hub.device.dataFolder() / "leaderboard.json"), today_(hub.clock.localMillis() / kMillisPerDay) {
    // This has to stay non-const: operator[] then adds a null for a missing key, and a loop over a
    // null runs zero times.
    Json stored = parseJson(readFile(file_).value_or(""));
    if (!stored.is_object()) return;
    for (const Json& name : stored["names"]) {
      if (name.is_string()) names_.push_back(name);
    }
    if (const Json& owners = stored["owners"]; owners.is_object()) {
      for (const auto& [name, install] : owners.items()) {
        if (install.is_string()) owners_[name] = install;
      }
    }
    // Names and owners are already read here, so they survive the change of day. Results of
    // another day are left out, and the next save drops them from the file.
    if (stored["day"] != today_) return;
    for (const Json& record : stored["results"]) {
      if (record.is_object())
        results_.push_back(readResult([&](const char* name) { return memberText(record, name); }));
    }
  }

  HttpReply dailyleaderboard(const std::string& url) {
    // A page that is missing or is no number means the first. Page 0, or one past the end, matches
    // no row and gives an empty list that is still accepted.
    return page(parseNumber<int>(queryParameter(url, "page")).value_or(1));
  }

  /// A name is given once, for good, to the install that asked first; that install may ask for it again.
  HttpReply login(const std::string& url) {
    const std::string name = queryParameter(url, "name"), install = queryParameter(url, "install");
    if (name.empty()) return refused();
    // A name that was taken without an install has no owner to compare with, so it is refused to
    // everyone from then on.
    if (std::ranges::count(names_, name) > 0) {
      const auto owner = owners_.find(name);
      return owner != owners_.end() && !install.empty() && owner->second == install ? welcome() : refused();
    }
    names_.push_back(name);
    if (!install.empty()) owners_[name] = install;
    // Saved before the welcome, so that nobody is told of a name that did not reach the file.
    return save() ? welcome() : cannotSave();
  }

  HttpReply savedata(const std::string& url) {
    const Result result = readResult([&](const char* name) { return queryParameter(url, name); });
    if (result.userid.empty()) return HttpReply::answered(400, {});
    const auto earlier = std::ranges::find(results_, result.userid, &Result::userid);
    // Only a strictly higher score replaces the whole record. With 120 stored, a new 90 or 120
    // changes nothing, and 130 also brings its own steps and time.
    if (earlier == results_.end()) {
      results_.push_back(result);
    } else if (result.point > earlier->point) {
      *earlier = result;
    }
    // Being stable, the sort leaves equal scores in the order they had, so a player who draws
    // level with another ranks below them.
    std::ranges::stable_sort(results_, std::greater(), &Result::point);
    return save() ? page(1) : cannotSave();
  }

 private:
  static HttpReply cannotSave() { return HttpReply::answered(500, {}); }
  static HttpReply welcome() { return answer({{"mess", "Welcome"}, {"status", kAccepted}}); }
  static HttpReply refused() { return answer({{"mess", "The name is not free"}, {"status", kRefused}}); }

  HttpReply page(int number) const {
    Json rows = Json::array();
    for (int index = 0; index < std::ssize(results_); ++index) {
      // Pages count from 1: index 49 is the last row of page 1, and index 50 opens page 2. `top`
      // is the rank on the whole board, so that row carries 51.
      if (index / kPageSize + 1 == number) rows.emplace_back(toJson(results_[index]))["top"] = index + 1;
    }
    return answer({{"data", rows}, {"status", kAccepted}});
  }

  bool save() const {
    Json records = Json::array();
    for (const Result& result : results_) records.push_back(toJson(result));
    return writeFile(file_, dumpJson({{"names", names_}, {"owners", owners_}, {"day", today_}, {"results", records}}));
  }

  std::filesystem::path file_;
  std::int64_t today_;
  std::vector<std::string> names_;
  std::map<std::string, std::string> owners_;  ///< The install that was given each name; older files have none.
  std::vector<Result> results_;                ///< The best first.
};

}  // namespace

void installServers(Hub& hub) {
  using Endpoint = std::pair<const char*, HttpReply (Leaderboard::*)(const std::string&)>;
  for (const Endpoint& endpoint :
       {Endpoint("/api/dailyleaderboard?", &Leaderboard::dailyleaderboard),
        Endpoint("/api/login?", &Leaderboard::login), Endpoint("/api/savedata?", &Leaderboard::savedata)}) {
    // The endpoint is captured by value because the list it comes from ends with the loop. The hub
    // is captured by reference and has to outlive the server.
    hub.http.serve(
        std::string(kLeaderboardBackend.inProcessAddress) + endpoint.first,
        [&hub, endpoint](const HttpRequest& request) { return (Leaderboard(hub).*endpoint.second)(request.url); });
  }
  hub.http.serve(kEventLogBackend.inProcessAddress, [](const HttpRequest&) { return answer({{"status", kAccepted}}); });
}

}  // namespace platform::standin
