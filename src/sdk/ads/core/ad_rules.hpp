#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json.hpp"

// The rules that the ads configuration carries as short strings.
namespace zuvizi::sdk {

using NetworkList = std::vector<int>;

/// Reads "cir:3#re:0,10". A list whose part is missing keeps what it holds.
void parseWaterfall(std::string_view text, NetworkList& rotating, NetworkList& fallback);
/// Reads "0,10", skipping what is no number.
NetworkList parseIdList(std::string_view text);
/// Gives myTarget's place at the head of a waterfall to ironSource, and keeps myTarget as the last resort.
std::string demoteMyTarget(std::string waterfall);

/// "start,end,chances": how many chances pass between ads over a range of levels.
struct IntervalLevelShowfull {
  int startlevel = 0;
  int endLevel = 0;
  int deltal4Show = -1;  ///< Below 0 for an entry that could not be read.

  static IntervalLevelShowfull fromStringData(std::string_view entry);
  bool operator==(const IntervalLevelShowfull&) const = default;
};

/// "start;end;waterfall": a range of levels, both ends included, with an interstitial waterfall of its own.
struct StepLevelShowfull {
  int startlevel = 0;
  int endLevel = 0;
  NetworkList fullStepShowCircle, fullStepShowRe;

  static StepLevelShowfull fromStringData(std::string_view entry);
  void parSerStepFull(std::string_view waterfall);
  bool operator==(const StepLevelShowfull&) const = default;
};

/// Other waterfalls and another spacing, while a counter of the player is in a range (its end left out).
struct SpecialConditionShow {
  int startCon = 0;
  int endCon = 0;
  int deltal4Show = 0;  ///< Milliseconds; it counts above 1.
  std::string stepFull, stepGift;

  static SpecialConditionShow fromStringData(const platform::Json& object);
  std::string toJsonOb() const;
  static bool namesWaterfall(std::string_view step) { return step.size() > 3; }
  bool operator==(const SpecialConditionShow&) const = default;
};

}  // namespace zuvizi::sdk
