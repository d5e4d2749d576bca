/*
 * Fills ladders of ad unit ids from placement strings and copies them between placement records.
 * An entry is first split into names, a priority and ids, and applyTo then pours the ids into a
 * ladder, carrying over the state of rungs that were there before. Copies between records take ids
 * and indexes but no load state.
 */
#include "sdk/ads/core/ad_placement.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/rule_text.hpp"

namespace zuvizi::sdk {
namespace {

constexpr std::size_t kShortestName = 3, kShortestId = 4, kShortestIdList = 6;

struct PlacementIds {
  std::int64_t maxid = 0;
};

}  // namespace

void AdECPMs::listFromDstring(std::string_view secmps) {
  for (std::string& id : platform::split(secmps, ';')) {
    // The check sees ids added earlier in the same pass, so "aaaa;bbb;aaaa" adds a single rung:
    // bbb is too short and the second aaaa is a duplicate.
    if (id.size() >= kShortestId && !isContainAdId(id)) list.push_back({std::move(id)});
  }
}

bool AdECPMs::isContainAdId(std::string_view adid) const {
  return std::ranges::find(list, adid, &AdECPMItem::adsId) != list.end();
}

void AdECPMs::coppyIdSFrom(const AdECPMs& other) {
  *this = other;
  for (AdECPMItem& rung : list) rung = {rung.adsId};
}

void AdECPMs::keepOldRungs(const std::vector<AdECPMItem>& old) {
  for (const AdECPMItem& rung : old) {
    const auto same = std::ranges::find(list, rung.adsId, &AdECPMItem::adsId);
    if (same != list.end()) {
      same->coppyFrom(rung);
    } else {
      list.push_back(rung);
    }
  }
}

AdECPMItem* AdECPMs::current() {
  if (idxCurrEcpm < 0 || idxCurrEcpm >= std::ssize(list)) idxCurrEcpm = 0;
  return list.empty() ? nullptr : &list[idxCurrEcpm];
}

AdPlacementBase::AdPlacementBase() {
  std::int64_t& maxid = engine::perWorld<PlacementIds>().maxid;
  // Stays unique when the clock stands still or goes back: two records made at 5000 get 5000 and
  // 5001.
  idPl = maxid = std::max(maxid + 1, engine::host().clock.utcMillis());
}

void AdPlacementFull::coppyFrom(const AdPlacementFull& other) {
  placement = other.placement;
  adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementNative::coppyFrom(const AdPlacementNative& other) {
  isShow = other.isShow;
  placement = other.placement;
  adECPM.coppyIdSFrom(other.adECPM);
}

PlacementEntry::PlacementEntry(std::string_view data) {
  const std::vector<std::string> parts = platform::split(data, ',');
  // Names stay empty here, so addAdPlacement makes no record for such an entry.
  if (parts.size() != 3 || parts[2].size() < kShortestIdList) return;
  names = platform::split(parts[0], ';');
  std::erase_if(names, [](const std::string& name) { return name.size() < kShortestName; });
  priority = parts[1];
  ids = parts[2];
}

void PlacementEntry::applyTo(AdECPMs& ladder, bool isReplaceIds) const {
  // Read before the list is touched, so a priority that throws leaves the rungs as they were.
  ladder.idxHighPriority = rule_text::requireInt(priority);
  std::vector<AdECPMItem> old;
  if (isReplaceIds) {
    old.swap(ladder.list);
    ladder.idxCurrEcpm = 0;
  }
  ladder.listFromDstring(ids);
  // Replacing aaaa;bbbb with "bbbb;cccc" gives bbbb with its old state, a fresh cccc, then aaaa.
  // Without replacing, old is empty and this does nothing.
  ladder.keepOldRungs(old);
}

}  // namespace zuvizi::sdk
