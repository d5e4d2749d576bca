/*
 * Turns the configuration's short strings and JSON objects into rule records, and special
 * conditions back into JSON. Level steps hand their last piece to parseWaterfall, which reads its
 * network ids through parseIdList. A malformed number in a record is caught and logged, so the
 * caller gets a record with defaults in the fields not yet read.
 */
#include "sdk/ads/core/ad_rules.hpp"

#include "engine/log.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk {

using namespace rule_text;

void parseWaterfall(std::string_view text, NetworkList& rotating, NetworkList& fallback) {
  constexpr std::string_view kRotating = "cir:", kFallback = "re:";
  for (const std::string& part : platform::split(text, '#')) {
    // A part that is present replaces its whole list instead of adding to it, and if it occurs
    // twice the later one wins.
    if (part.starts_with(kRotating)) rotating = parseIdList(part.substr(kRotating.size()));
    if (part.starts_with(kFallback)) fallback = parseIdList(part.substr(kFallback.size()));
  }
}

NetworkList parseIdList(std::string_view text) {
  NetworkList ids;
  for (const std::string& piece : platform::split(text, ',')) {
    if (const auto id = platform::parseNumber(piece)) ids.push_back(*id);
  }
  return ids;
}

std::string demoteMyTarget(std::string waterfall) {
  if (!waterfall.starts_with("cir:8")) return waterfall;
  waterfall = replaceAll(waterfall, "cir:8", "cir:3");
  // The 8 is appended to whichever part comes last: "cir:8#re:0,10" becomes "cir:3#re:0,10,8". A
  // text that still holds an 8 gets no second one.
  return contains(waterfall, "8") ? waterfall : waterfall + ",8";
}

IntervalLevelShowfull IntervalLevelShowfull::fromStringData(std::string_view entry) {
  IntervalLevelShowfull interval;
  const std::vector<std::string> pieces = platform::split(entry, ',');
  if (pieces.size() != 3) return interval;
  try {
    interval.startlevel = requireInt(pieces[0]);
    interval.endLevel = requireInt(pieces[1]);
    const int chances = requireInt(pieces[2]);
    // The range must not be empty: "1,10,3" gives 3 chances, while "10,10,3" fills in the levels
    // but keeps -1, which marks the entry as unreadable.
    if (interval.startlevel < interval.endLevel) interval.deltal4Show = chances;
  } catch (const std::invalid_argument& error) {
    engine::log("didaz: fromStringData ex={}", error.what());
  }
  return interval;
}

StepLevelShowfull StepLevelShowfull::fromStringData(std::string_view entry) {
  StepLevelShowfull step;
  // Splitting at ";" leaves the commas and "#" of the waterfall whole: "1;10;cir:3#re:0" gives
  // levels 1 to 10, with 3 rotating and 0 as fallback.
  const std::vector<std::string> pieces = platform::split(entry, ';');
  if (pieces.size() != 3) return step;
  try {
    step.startlevel = requireInt(pieces[0]);
    step.endLevel = requireInt(pieces[1]);
    step.parSerStepFull(pieces[2]);
  } catch (const std::invalid_argument& error) {
    engine::log("didaz: StepLevelShowfull fromStringData ex={}", error.what());
  }
  return step;
}

void StepLevelShowfull::parSerStepFull(std::string_view waterfall) {
  if (waterfall.empty()) return;
  engine::log("didaz: StepLevelShowfull fromStringData data={}", waterfall);
  parseWaterfall(waterfall, fullStepShowCircle, fullStepShowRe);
}

SpecialConditionShow SpecialConditionShow::fromStringData(const platform::Json& object) {
  SpecialConditionShow condition;
  const auto readNumber = [&](const char* key, int& field) {
    // A missing key leaves the field at its default.
    if (object.contains(key)) field = jsonInt(object[key]);
  };
  const auto readText = [&](const char* key, std::string& field) {
    if (object.contains(key) && !object[key].is_null()) field = object[key].get<std::string>();
  };
  try {
    // Thrown only to reach the catch below, so that a wrong shape is logged like a wrong value.
    if (!object.is_object()) throw std::invalid_argument("a special condition is not an object");
    readNumber("start", condition.startCon);
    readNumber("end", condition.endCon);
    readNumber("delta", condition.deltal4Show);
    readText("full", condition.stepFull);
    readText("gift", condition.stepGift);
  } catch (const std::exception& error) {
    engine::log("didaz: fromStringData ex={}", error.what());
  }
  return condition;
}

std::string SpecialConditionShow::toJsonOb() const {
  platform::Json object = {{"start", startCon}, {"end", endCon}, {"delta", deltal4Show}};
  // A step too short to name a waterfall is left out, and so reads back as empty.
  if (namesWaterfall(stepFull)) object["full"] = stepFull;
  if (namesWaterfall(stepGift)) object["gift"] = stepGift;
  return platform::dumpJson(object);
}

}  // namespace zuvizi::sdk
