#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ad_event.hpp"
#include "platform/standin/ad_presenter.hpp"

namespace platform::standin {

/// The ads that one stand-in network holds, and how it loads and shows them under the hub's `adsMode`. The stand-ins
/// differ only in how they are called and how they report. Main thread only.
class AdInventory : public std::enable_shared_from_this<AdInventory> {
 public:
  static constexpr double kAnswerSeconds = 0.1;

  using Edge = AdPresenter::Banner::Edge;
  using Report = std::function<void(const AdEvent&)>;
  /// A place for one ad: a format, and whatever name the network tells its ads apart by.
  using Slot = std::pair<AdFormat, std::string>;

  /// `report` gets the slot's name as the event's placement.
  AdInventory(Hub& hub, std::string network, Report report)
      : hub_(hub), network_(std::move(network)), report_(std::move(report)) {}

  /// Ends in `Loaded`, followed by a call of `arrived`, or in `LoadFail`.
  void load(const Slot& slot, const std::string& adsId, std::function<void()> arrived = {});
  bool holds(const Slot& slot) const { return ads_.contains(slot); }
  void drop(const Slot& slot);

  /// Uses the ad up. False is a refusal, which nothing follows.
  bool show(const Slot& slot, float delaySeconds = 0);
  void failShowLater(const Slot& slot, const std::string& adsId, float delaySeconds = 0);

  /// The banner appears once it is loaded, and stays until it is hidden.
  void showBanner(const Slot& slot, Edge edge);
  /// The same, in place of any other banner of its format.
  void showOnlyBanner(const Slot& slot, Edge edge);
  void hideBanner(const Slot& slot);
  void hideBanners(AdFormat format);
  void dropBanners(AdFormat format);

 private:
  struct Ad {
    std::string adsId;
    bool seen = false;
  };

  void report(const Slot& slot, const std::string& adsId, AdEvent::Kind kind, std::string err = {}) const;
  void reportImpression(const Slot& slot, const std::string& adsId) const;
  void presentBanner(const Slot& slot);
  std::string bannerName(const Slot& slot) const;

  Hub& hub_;
  std::string network_;
  Report report_;
  std::map<Slot, Ad> ads_;
  std::map<Slot, Edge> wantedBanners_;
};

/// For an `AD_BANNER_POS` code.
AdInventory::Edge edgeOf(int pos);

}  // namespace platform::standin
