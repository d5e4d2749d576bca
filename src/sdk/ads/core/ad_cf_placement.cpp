/*
 * Merges a JSON text of placement rules into a map that the caller keeps. A table ties each JSON
 * member name to a field, and only members present in the text are written, so the other fields
 * and the running counts of an existing rule survive a new reading.
 */
#include "sdk/ads/core/ad_cf_placement.hpp"

#include <stdexcept>

#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk {
namespace {

constexpr std::pair<const char*, int AdCfPlacement::*> kRuleFields[] = {
    {"flag", &AdCfPlacement::flagShow},  {"lv", &AdCfPlacement::lvStart},
    {"num", &AdCfPlacement::maxShow},    {"del_time", &AdCfPlacement::delTime},
    {"over", &AdCfPlacement::numOver},   {"apply_interval", &AdCfPlacement::apply_interval},
    {"type_ad", &AdCfPlacement::typeAd},
};

}  // namespace

void readPlacementRules(std::string_view json, PlacementRules& rules) {
  const platform::Json members = platform::parseJson(json);
  if (!members.is_object()) throw std::invalid_argument("the rules are not a JSON object");

  for (const auto& [key, values] : members.items()) {
    if (!values.is_object()) throw std::invalid_argument("the rule of " + key + " is not an object");
    const std::vector<std::string> names = rule_text::splitNonEmpty(key, ',');
    if (names.empty()) continue;

    // A new name starts from the defaults of AdCfPlacement. The reference stays valid during the
    // insertions below, as a std::map does not move its elements.
    AdCfPlacement& first = rules[names.front()];
    for (const auto& [name, field] : kRuleFields) {
      if (values.contains(name)) first.*field = rule_text::jsonInt(values[name]);
    }
    // Names already in the map keep their own rule, the first among them. A new name also copies
    // the first one's running counts, not just its settings.
    for (const std::string& name : names) rules.try_emplace(name, first);
  }
}

}  // namespace zuvizi::sdk
