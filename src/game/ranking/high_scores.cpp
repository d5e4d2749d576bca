/*
 * Turns the score table into JSON text and back, with toJson and fromJson as mirror images that
 * must agree on their member names.
 */
#include "game/ranking/high_scores.hpp"

#include "platform/json.hpp"

namespace game {
namespace {

using platform::Json;

constexpr const char* kListMember = "listHighScoreEntry";

}  // namespace

HighScores HighScores::fromJson(std::string_view text) {
  try {
    const Json stored = platform::parseJson(text);
    HighScores table;
    for (const Json& entry : stored.at(kListMember).get_ref<const Json::array_t&>()) {
      // A missing field takes its default, but one of the wrong type throws, and the whole table
      // is then dropped, including the entries already read.
      table.listHighScoreEntry.push_back(
          {entry.value("userid", ""), entry.value("name", ""), entry.value("platform", ""), entry.value("country", ""),
           entry.value("number_steps", 0), entry.value("time_completed", 0), entry.value("top", 0)});
    }
    return table;
  } catch (const Json::exception&) {
    return {};
  }
}

std::string HighScores::toJson() const {
  Json list = Json::array();
  for (const HightScoreEntry& entry : listHighScoreEntry) {
    // A name changed here but not in fromJson would raise no error: the field would read back as
    // empty or 0.
    list.push_back({{"userid", entry.userid},
                    {"name", entry.name},
                    {"platform", entry.platform},
                    {"country", entry.country},
                    {"number_steps", entry.number_steps},
                    {"time_completed", entry.time_completed},
                    {"top", entry.top}});
  }
  return platform::dumpJson({{kListMember, list}});
}

}  // namespace game
