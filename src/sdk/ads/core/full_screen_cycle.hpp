#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ad_event.hpp"
#include "sdk/ads/core/ads_base.hpp"

namespace zuvizi::sdk {

/// Where one network's handling of a full-screen format differs from another's.
struct FullScreenRules {
  platform::AdFormat format;
  /// The network's own count of impressions, logged after the two totals. With none, nothing is counted.
  const char* impressionEvent = nullptr;
  /// Set while the ladders have been replaced under a load, whose next failure then starts again at the top.
  bool* ladderIsNew = nullptr;
  std::string_view idMark = {};  ///< An id without it is not sent, and counts as a rung that failed.
  bool stepsDown = true;         ///< Otherwise only the first rung is ever tried.
  bool queuesLoadOk = false;     ///< Otherwise it is answered as the event arrives.
  bool unloadsAtShow = false;    ///< Otherwise an ad counts as loaded until it is over.
};

struct ShowOptions {
  bool isShow2 = false;
  float delaySeconds = 0;  ///< Waited here, before the network is asked.
  // For the plug-ins' native ads.
  int timeClose = 0;
  int timeDelay = 0;
  bool isAutoCloseWhenClick = false;
};

/// What the cycle asks of a network. Requests name the record's own placement, which the events bring back.
class FullScreenNetwork {
 public:
  /// False when the network cannot be reached.
  virtual bool requestLoad(platform::AdFormat format, const std::string& placement, const std::string& adsId) = 0;
  /// False when the network refuses.
  virtual bool requestShow(platform::AdFormat format, AdPlacementFull& record, const ShowOptions& options) = 0;
  virtual void requestClear(platform::AdFormat, const std::string& /*placement*/) {}
  /// For a network that can lose an ad without a word.
  virtual bool stillHolds(platform::AdFormat, AdPlacementFull&) { return true; }

 protected:
  ~FullScreenNetwork() = default;
};

/// The life of an adapter's ads of one full-screen format: down the ladder until a rung fills, then shown, then over.
/// A record is on the screen while it holds a show callback.
class FullScreenCycle : public engine::Tracked {
 public:
  FullScreenCycle(AdsBase& adapter, FullScreenNetwork& network, const FullScreenRules& rules)
      : adapter_(adapter), network_(network), rules_(rules) {}

  /// While the placement is loading or loaded, `cb` is neither kept nor answered.
  void load(const std::string& placement, AdCallBack cb);
  void tryLoad(AdPlacementFull& record);
  /// An `AdsBase::Loaded`.
  int loaded(const std::string& placement);
  /// After false `cb` hears nothing.
  bool show(const std::string& placement, const ShowOptions& options, AdCallBack cb);
  /// Spares an ad from a high-priority rung.
  void clear(const std::string& placement);

  void handle(const platform::AdEvent& event);

 private:
  bool isGift() const { return rules_.format == platform::AdFormat::Gift; }
  PlacementMap<AdPlacementFull>& records();
  AdPlacementFull* find(const std::string& placement, bool is4Show);
  AdPlacementFull* findToShow(const std::string& placement, bool isShow2);
  static bool isOnScreen(const AdPlacementFull& record) { return static_cast<bool>(record.cbShow); }
  /// A retry holds the ticket of its load, and is dropped once a newer load has begun.
  int& loadTicket(const AdPlacementFull& record) { return loadTickets_[record.placement]; }
  int loaded(AdPlacementFull& record);
  bool takeLadderIsNew();

  void onLoaded(AdPlacementFull& record);
  void onLoadFailed(AdPlacementFull& record);
  bool ask(AdPlacementFull& record, const ShowOptions& options);
  void beginShow(AdPlacementFull& record, AdCallBack cb);
  void onShowFailed(AdPlacementFull& record);
  void onDismissed(AdPlacementFull& record);
  void endShow(AdPlacementFull& record);
  void announceClose(const std::string& placement);
  void countImpression() const;

  AdsBase& adapter_;
  FullScreenNetwork& network_;
  FullScreenRules rules_;
  std::map<std::string, int> loadTickets_;
};

}  // namespace zuvizi::sdk
