/*
 * Writes an entry as comma-separated pieces of prefix and value, and reads it back. Reading goes
 * through two tables that pair a prefix with a member, so the order of the pieces is free and an
 * unknown piece is passed over.
 */
#include "sdk/shell/promo/more_game_ob.hpp"

#include <fmt/format.h>

#include "platform/text.hpp"

namespace zuvizi::sdk {
namespace {

constexpr std::size_t kShortestText = 11, kFewestParts = 5;

constexpr std::pair<std::string_view, std::string MoreGameOb::*> kTexts[] = {
    {"name:", &MoreGameOb::gameName},   {"icon:", &MoreGameOb::icon},      {"gid:", &MoreGameOb::gameId},
    {"ads:", &MoreGameOb::playAbleAds}, {"link:", &MoreGameOb::linkStore},
};
constexpr std::pair<std::string_view, int MoreGameOb::*> kNumbers[] = {
    {"play:", &MoreGameOb::playOnClient},
    {"stic:", &MoreGameOb::isStatic},
};

}  // namespace

std::string MoreGameOb::ToString() const {
  // The prefixes are spelled out here again, so a new field needs both this line and a table row.
  return fmt::format("name:{},icon:{},gid:{},play:{},stic:{},ads:{}{}{}", gameName, icon, gameId, playOnClient,
                     isStatic, playAbleAds, linkStore.empty() ? "" : ",link:", linkStore);
}

bool MoreGameOb::fromString(std::string_view text) {
  const std::vector<std::string> parts = platform::split(text, ',');
  if (text.size() < kShortestText || parts.size() < kFewestParts) return false;
  for (const std::string& part : parts) {
    for (const auto& [prefix, field] : kTexts) {
      if (part.starts_with(prefix)) this->*field = part.substr(prefix.size());
    }
    for (const auto& [prefix, field] : kNumbers) {
      if (!part.starts_with(prefix)) continue;
      const std::optional<int> number = platform::parseNumber(part.substr(prefix.size()));
      // Fields set before the bad number keep their new values, so the caller has to drop the
      // entry on false, as loadMoreGame() does.
      if (!number) return false;
      this->*field = *number;
    }
  }
  return true;
}

}  // namespace zuvizi::sdk
