#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/core/ad_types.hpp"

namespace zuvizi::sdk {

/// One rung of a ladder.
struct AdECPMItem {
  std::string adsId;
  bool isLoaded = false;
  std::int64_t timeShow = 0;  ///< When its ad loaded while it was wanted, in seconds of the ads' clock; 0 for never.
  std::int64_t time4Count = 0, countTimeShow = 0;

  void coppyFrom(const AdECPMItem& other) { *this = other; }
};

/// A price-floor ladder: the unit ids to try, from the highest floor down.
struct AdECPMs {
  int idxHighPriority = -1;  ///< The last rung of the high-priority head.
  int idxCurrEcpm = 0;
  std::vector<AdECPMItem> list;

  /// Appends the ids of a list joined by ";", less those that are too short or already here.
  void listFromDstring(std::string_view secmps);
  bool isContainAdId(std::string_view adid) const;
  bool isContain(std::string_view src) const { return isContainAdId(src); }
  /// The other's ids and indexes, on fresh rungs.
  void coppyIdSFrom(const AdECPMs& other);
  /// Each of `old` gives its state to the rung with its id, or else goes to the end.
  void keepOldRungs(const std::vector<AdECPMItem>& old);
  /// The rung to load now, after an index past the end has gone back to 0. Null for an empty ladder.
  AdECPMItem* current();
};

/// What one adapter knows about one format at one place in the game.
struct AdPlacementBase : engine::Tracked {
  AdPlacementBase();

  std::int64_t idPl;         ///< Grows in the order of creation.
  std::string placement;     ///< Its own name.
  std::string getPlacement;  ///< The name that it last served.
  bool isLoading = false;
  bool isloaded = false;
  int countLoad = 0;  ///< The passes over the ladder that this load has made.
  bool isAdHigh = false;
  AdECPMs adECPM;
  AdCallBack cbLoad;
};

struct AdPlacementBanner : AdPlacementBase {
  bool isShow = false;      ///< The game wants it.
  bool isRealShow = false;  ///< It is on the screen.
  /// The name that its last show was asked for. Unlike `getPlacement`, a load under another name leaves it, so that
  /// what befalls the record is told of the request that it serves.
  std::string shownFor;
  int posBanner = 0;
  std::shared_ptr<void> banner;  ///< The network's view, if it hands one out.
};

struct AdPlacementFull : AdPlacementBase {
  AdCallBack cbShow;

  void coppyFrom(const AdPlacementFull& other);
};

struct AdPlacementNative : AdPlacementBase {
  bool isShow = false;

  void coppyFrom(const AdPlacementNative& other);
};

/// A banner's state and its timers as plain records, for an adapter that keeps no placements.
struct BannerInfo {
  bool isBNLoading = false, isBNloaded = false, isBNShow = false, isBNRealShow = false;
  int posBanner = 0;
  std::shared_ptr<void> banner;
};

struct BannerPlacementCf {
  int status = 1, timeAutoReload = 0, timeChangeCl = 20;
};

/// The records of one format by their own names, in the order of insertion. A record never moves.
template <class Record>
class PlacementMap {
 public:
  Record* find(std::string_view name) {
    for (Record& record : records_) {
      if (record.placement == name) return &record;
    }
    return nullptr;
  }

  /// The record of that name, which is made if there is none.
  Record& add(std::string_view name) {
    if (Record* known = find(name)) return *known;
    records_.emplace_back().placement = name;
    return records_.back();
  }

  void clear() { records_.clear(); }
  bool empty() const { return records_.empty(); }
  std::size_t size() const { return records_.size(); }
  auto begin() { return records_.begin(); }
  auto end() { return records_.end(); }

 private:
  std::list<Record> records_;
};

/// One entry of a placement string, "names,high-priority index,ids". Entries are joined by "#", lists by ";".
struct PlacementEntry {
  /// An entry of the wrong shape, or with too short a list of ids, has no names.
  explicit PlacementEntry(std::string_view data);

  std::vector<std::string> names;
  std::string priority;
  std::string ids;

  /// Replacing puts its ids first, in their order; otherwise they are only added. Throws `std::invalid_argument` when
  /// the priority is not a number.
  void applyTo(AdECPMs& ladder, bool isReplaceIds) const;
};

}  // namespace zuvizi::sdk
