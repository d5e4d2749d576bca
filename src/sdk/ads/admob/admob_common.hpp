#pragma once

#include <string>
#include <string_view>

#include "platform/ad_event.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_base.hpp"

// What the three AdMob adapters share.
namespace zuvizi::sdk::admob {

inline constexpr const char* kNetworkName = "admob";
/// Every AdMob unit id holds it.
inline constexpr std::string_view kIdMark = "ca-app-pub";

/// Hands a paid event to the analytics, under their code for its format.
void reportRevenue(const platform::AdEvent& event);

/// The configured entries take the top of each ladder, and the built-in one goes last. Throws at a bad priority.
template <class Record>
void readPlacements(PlacementMap<Record>& dic, std::string_view configured, std::string_view builtIn) {
  for (const std::string& entry : platform::split(configured, '#')) AdsBase::addAdPlacement(dic, entry, true);
  AdsBase::addAdPlacement(dic, builtIn, false);
}

/// Gives the record `name`, made if need be, the ladder of `original`. Rungs that it had keep their state, and those
/// that the original lacks go to the end: the answer is their number.
template <class Record>
std::size_t mirrorPlacement(PlacementMap<Record>& dic, const Record& original, const std::string& name) {
  Record& mirror = dic.add(name);
  const std::vector<AdECPMItem> old = mirror.adECPM.list;
  mirror.coppyFrom(original);
  mirror.placement = name;
  mirror.adECPM.keepOldRungs(old);
  return mirror.adECPM.list.size() - original.adECPM.list.size();
}

/// The second ad of a pair gets the first one's ladder, unless the configuration gives it one of its own. Answers as
/// `mirrorPlacement` does.
std::size_t mirrorSecondDefault(PlacementMap<AdPlacementFull>& dic, std::string_view configured);

}  // namespace zuvizi::sdk::admob
