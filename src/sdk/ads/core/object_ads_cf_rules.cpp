/*
 * Parses the rule texts of the ads configuration into its lists, and turns intervals and special
 * conditions back into text. The waterfall readers share a helper that leaves the lists alone for
 * an empty text, while the interval and level readers clear theirs first. Special conditions have
 * two readers: one checks the remote form and makes the stored form from it, which the other
 * reads.
 */
#include "engine/log.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/object_ads_cf.hpp"
#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk {
namespace {

void readWaterfall(const char* reader, std::string_view text, NetworkList& rotating, NetworkList& fallback) {
  if (text.empty()) return;
  engine::log("didaz: {}={}", reader, text);
  parseWaterfall(text, rotating, fallback);
}

}  // namespace

// `forRegion` returns a new string that lives until this call ends, so `readWaterfall` must not
// keep the view.
void ObjectAdsCf::parSerStepBN(std::string_view text) {
  readWaterfall("parSerStepBN", forRegion(text), bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(std::string_view text) {
  readWaterfall("parSerStepFull", forRegion(text), fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsCf::parSerStepFull2(std::string_view text) {
  readWaterfall("parSerStepFull2", text, full2StepShowCircle, full2StepShowRe);
}

void ObjectAdsCf::parSerStepGift(std::string_view text) {
  readWaterfall("parSerStepGift", forRegion(text), giftStepShowCircle, giftStepShowRe);
}

void ObjectAdsCf::parSerStepNative(std::string_view text) {
  if (!text.empty()) nativeStepShow = parseIdList(text);
}

void ObjectAdsCf::parSerExcluseFull(std::string_view text) {
  if (text.empty()) return;
  engine::log("didaz: parSerExcluseFull={}", text);
  fullExcluseShowRunning = parseIdList(text);
}

void ObjectAdsCf::parserIntervalnumoverShow(std::string_view text, bool isFull) {
  std::vector<IntervalLevelShowfull>& intervals = isFull ? fullListIntervalShow : clListIntervalShow;
  intervals.clear();
  for (const auto& entry : platform::split(text, ';')) {
    const auto interval = IntervalLevelShowfull::fromStringData(entry);
    if (interval.deltal4Show >= 0) intervals.push_back(interval);
  }
}

// Intervals of 1 to 10 with 2 chances and 11 to 20 with 3 give "1,10,2;11,20,3". The binding goes
// by the order of the members, so moving one would change the stored text.
std::string ObjectAdsCf::listIntervaltoString(const std::vector<IntervalLevelShowfull>& intervals) {
  std::string text;
  for (const auto& [start, end, chances] : intervals) {
    text += fmt::format("{}{},{},{}", text.empty() ? "" : ";", start, end, chances);
  }
  return text;
}

void ObjectAdsCf::parserFullStepLevelShow(std::string_view text) {
  fullListStepLevelShow.clear();
  for (const auto& entry : platform::split(text, '&')) {
    const auto step = StepLevelShowfull::fromStringData(entry);
    // A step without networks would otherwise be found by `GetStepLevelShowfull` and hide a later
    // step for the same levels.
    if (!step.fullStepShowCircle.empty() || !step.fullStepShowRe.empty()) fullListStepLevelShow.push_back(step);
  }
}

// Both ends count, and the earliest of overlapping steps wins. The pointer leads into
// `fullListStepLevelShow`, so it must not be kept past the next parse.
const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int level) const {
  for (const StepLevelShowfull& step : fullListStepLevelShow) {
    if (step.startlevel <= level && level <= step.endLevel) return &step;
  }
  return nullptr;
}

void ObjectAdsCf::parSerSpecialStep(std::string_view text) {
  // An empty text or "[]" is too short to hold a condition and keeps the current list.
  if (text.size() <= 3) return;
  listSpecialShow.clear();
  const platform::Json conditions = platform::parseJson(text);
  if (!conditions.is_array()) return;
  for (const platform::Json& condition : conditions) {
    if (!condition.is_object()) return;
    listSpecialShow.push_back(SpecialConditionShow::fromStringData(condition));
  }
}

void ObjectAdsCf::parSerSpecial(const platform::Json& object) {
  if (object.empty()) return listSpecialShow.clear();
  if (!object.is_object()) throw std::invalid_argument("the special conditions are not an object");

  const int type = rule_text::jsonInt(object.value("type", platform::Json()));
  const platform::Json data = object.value("data", platform::Json());
  if (!data.is_null() && !data.is_array()) throw std::invalid_argument("the special conditions are not a list");

  // Gathered aside, so that a bad element late in the list throws before any member has changed.
  std::vector<SpecialConditionShow> conditions;
  std::string stored;
  for (const platform::Json& element : data) {
    if (!element.is_object() && !element.is_null()) throw std::invalid_argument("a special condition is not an object");
    conditions.push_back(SpecialConditionShow::fromStringData(element));
    // Elements A and B make "[A,B" here; the closing bracket is added after the loop.
    stored += (stored.empty() ? "[" : ",") + conditions.back().toJsonOb();
  }
  specialType = type;
  listSpecialShow = std::move(conditions);
  if (!stored.empty()) specialData = stored + "]";
}

}  // namespace zuvizi::sdk
