/*
 * Simulates an ad network: it holds loaded ads by slot, shows them through the hub's shared
 * `AdPresenter` and reports each step as an `AdEvent`. Loads are answered later through the hub. A
 * full-screen ad leaves the inventory when it is shown, while a banner's ad stays. Banners keep
 * two separate states, the loaded ad and the wanted edge, and appear when both exist, whichever
 * came first.
 */
#include "platform/standin/ad_inventory.hpp"

#include <fmt/format.h>

#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

using Kind = AdEvent::Kind;

struct FormatFacts {
  const char* title;
  const char* maxName;
  // In millionths of the currency unit: 2000 is 0.002 USD.
  std::int64_t micros;  ///< What an impression pays.
};

// Indexed by the number of the `AdFormat`, so rows must keep the order of that enum.
constexpr FormatFacts kFormats[kAdFormatCount] = {
    {"Banner", "BANNER", 100},
    {"Collapsible banner", "BANNER", 400},
    {"Rectangle banner", "MREC", 300},
    {"Native full-screen ad", "NATIVE", 1200},
    {"Interstitial", "INTER", 2000},
    {"Rewarded ad", "REWARDED", 5000},
    {"Native collapsible ad", "NATIVE", 400},
    {"App-open ad", "APPOPEN", 1500},
};

const FormatFacts& factsOf(AdFormat format) { return kFormats[static_cast<int>(format)]; }

AdPresenter::Banner::Shape shapeOf(AdFormat format) {
  using enum AdPresenter::Banner::Shape;
  return format == AdFormat::BannerCl ? Collapsible : format == AdFormat::BannerRect ? Rectangle : Strip;
}

}  // namespace

AdInventory::Edge edgeOf(int pos) {
  using enum AdInventory::Edge;
  // Codes other than 0 and 2 all mean the bottom.
  return pos == 0 ? Top : pos == 2 ? Center : Bottom;
}

void AdInventory::load(const Slot& slot, const std::string& adsId, std::function<void()> arrived) {
  // Decided at the time of the call; a change of the hub's fill setting before the answer does not
  // affect this load.
  const bool fills = hub_.fills() && !adsId.empty();
  hub_.onMainThread(
      [=, self = shared_from_this()] {
        if (!fills) return self->report(slot, adsId, Kind::LoadFail, "No fill");
        // Replaces an ad already held here and resets `seen`, so the new ad counts its own
        // impression.
        self->ads_[slot] = {adsId};
        self->report(slot, adsId, Kind::Loaded);
        self->presentBanner(slot);
        if (arrived) arrived();
      },
      kAnswerSeconds);
}

void AdInventory::drop(const Slot& slot) {
  hideBanner(slot);
  ads_.erase(slot);
}

bool AdInventory::show(const Slot& slot, float delaySeconds) {
  // Taken out before the mode is looked at, so even a refused show uses the ad up and the slot
  // needs a new load.
  const auto held = ads_.extract(slot);
  if (!held || hub_.adsMode == AdsMode::Refuse) return false;
  const std::string adsId = held.mapped().adsId;
  if (hub_.adsMode == AdsMode::ShowFail) {
    // The show counts as accepted, and its failure arrives as an event: a delay of 2 seconds gives
    // 2.1.
    failShowLater(slot, adsId, delaySeconds);
    return true;
  }

  const auto self = shared_from_this();
  return hub_.shared<AdPresenter>().present({
      .network = network_,
      .format = factsOf(slot.first).title,
      .rewarded = slot.first == AdFormat::Gift,
      .delaySeconds = delaySeconds,
      .shown =
          [=] {
            self->report(slot, adsId, Kind::Showed);
            self->reportImpression(slot, adsId);
          },
      .closed =
          [=](bool earned) {
            // The reward is reported before the dismissal, so a listener knows of it when the ad
            // closes.
            if (earned) self->report(slot, adsId, Kind::Reward);
            self->report(slot, adsId, Kind::Dismissed);
          },
  });
}

void AdInventory::failShowLater(const Slot& slot, const std::string& adsId, float delaySeconds) {
  hub_.onMainThread(
      [=, self = shared_from_this()] { self->report(slot, adsId, Kind::FailedToShow, "The ad could not be shown"); },
      delaySeconds + kAnswerSeconds);
}

void AdInventory::showBanner(const Slot& slot, Edge edge) {
  const auto wanted = wantedBanners_.find(slot);
  // Asking again for the same edge does nothing, which avoids a second `Showed` for a collapsible
  // banner. A new edge presents the banner again.
  if (wanted != wantedBanners_.end() && wanted->second == edge) return;
  wantedBanners_[slot] = edge;
  presentBanner(slot);
}

void AdInventory::showOnlyBanner(const Slot& slot, Edge edge) {
  // Skipped when this slot is already wanted, since hiding the format would take this banner down
  // too.
  if (!wantedBanners_.contains(slot)) hideBanners(slot.first);
  showBanner(slot, edge);
}

void AdInventory::hideBanner(const Slot& slot) {
  // The wish is withdrawn even if no ad has loaded yet, so a later load will not bring the banner
  // up.
  if (wantedBanners_.erase(slot) > 0) hub_.shared<AdPresenter>().hideBanner(bannerName(slot));
}

void AdInventory::hideBanners(AdFormat format) {
  // Walks a copy, because `hideBanner` erases from the map and still uses `slot` afterwards.
  for (const auto& [slot, edge] : std::map(wantedBanners_)) {
    if (slot.first == format) hideBanner(slot);
  }
}

void AdInventory::dropBanners(AdFormat format) {
  hideBanners(format);
  std::erase_if(ads_, [&](const auto& entry) { return entry.first.first == format; });
}

// Called both when an ad arrives and when a banner is requested; the call that finds both
// conditions met does the work.
void AdInventory::presentBanner(const Slot& slot) {
  if (!holds(slot) || !wantedBanners_.contains(slot)) return;
  Ad& ad = ads_[slot];
  const auto collapsed = [slot, adsId = ad.adsId, self = shared_from_this()] {
    self->report(slot, adsId, Kind::Dismissed);
  };
  hub_.shared<AdPresenter>().showBanner(bannerName(slot),
                                        {network_, shapeOf(slot.first), wantedBanners_[slot], collapsed});
  if (slot.first == AdFormat::BannerCl) report(slot, ad.adsId, Kind::Showed);
  // Moving a banner or showing it again after hiding presents the same ad, which must pay only
  // once, so `seen` is set on first sight.
  if (!std::exchange(ad.seen, true)) reportImpression(slot, ad.adsId);
}

std::string AdInventory::bannerName(const Slot& slot) const {
  return fmt::format("{} {} {}", network_, factsOf(slot.first).title, slot.second);
}

void AdInventory::report(const Slot& slot, const std::string& adsId, Kind kind, std::string err) const {
  constexpr int kEstimated = 1;
  const FormatFacts& facts = factsOf(slot.first);
  AdEvent event{slot.first, kind, slot.second, adsId, std::move(err), "AppLovin"};
  if (kind == Kind::Paid) {
    event.paid = {kEstimated, "USD", facts.micros};
    event.revenue = {adsId, facts.maxName, "", "placeholder", static_cast<double>(facts.micros) / 1e6};
  }
  report_(event);
}

void AdInventory::reportImpression(const Slot& slot, const std::string& adsId) const {
  report(slot, adsId, Kind::Impression);
  report(slot, adsId, Kind::Paid);
}

}  // namespace platform::standin
