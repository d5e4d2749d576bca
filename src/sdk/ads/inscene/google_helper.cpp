/*
 * Replaces listIds with the groups parsed from a text: "a;b#c" gives {a, b} and {c}.
 */
#include "sdk/ads/inscene/google_helper.hpp"

#include "platform/text.hpp"

namespace zuvizi::sdk {

void GoogleHelper::initListIds(const std::string& slist) {
  listIds.clear();
  for (const std::string& group : platform::split(slist, '#')) listIds.push_back({platform::split(group, ';')});
}

}  // namespace zuvizi::sdk
