/*
 * Stands in for the MAX ad SDK. Most calls are logged and passed to a shared `AdInventory`, which
 * does the loading and showing and reports events back through `deliver`; from there they reach
 * the game's handlers on the main thread. What is kept here is the position and visibility of each
 * banner, since the game may set these in any order. The methods that only answer a question leave
 * no log entry.
 */
#include "engine/scene/input.hpp"
#include "platform/max_sdk.hpp"
#include "platform/standin/ad_inventory.hpp"
#include "platform/standin/ad_standins.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

class MaxSdkStandIn final : public MaxSdk {
 public:
  using Text = const std::string&;

  explicit MaxSdkStandIn(Hub& hub)
      : hub_(hub), ads_(std::make_shared<AdInventory>(hub, "MAX", [this](const AdEvent& event) { deliver(event); })) {}

  void onInitialized(std::function<void()> handler) override { initializedHandlers_.push_back(std::move(handler)); }
  void onAdEvent(std::function<void(const AdEvent&)> handler) override { eventHandlers_.push_back(std::move(handler)); }
  // The call is logged without the key.
  void setSdkKey(Text) override { record("setSdkKey"); }
  void initialize() override {
    record("initialize");
    hub_.onMainThread(
        [this] {
          // The list is read when the start is over, so handlers added during the wait are told
          // too. It is copied because a handler may add another, which would upset the loop.
          for (const auto& handler : std::vector(initializedHandlers_)) handler();
        },
        kStartSeconds);
  }

  std::string countryCode() const override { return hub_.settings.text("country", "us"); }
  // Measured in density-independent pixels: a screen 1200 pixels wide at 320 dpi gives 1200 * 160
  // / 320 = 600 and just counts as a tablet.
  bool isTablet() const override { return screenSize().x >= kTabletWidth; }

  void createBanner(Text unitId, BannerPosition position) override {
    record("createBanner", {unitId, nameOf(position)});
    // An unknown unit gets a view here, at the bottom and hidden. For a known one the position
    // changes and the visibility stays.
    banners_[unitId].position = position;
    ads_->load({AdFormat::Banner, unitId}, unitId);
  }
  void destroyBanner(Text unitId) override {
    record("destroyBanner", {unitId});
    // Forgets position and visibility, so a banner created again under this id starts hidden.
    banners_.erase(unitId);
    ads_->drop({AdFormat::Banner, unitId});
  }
  void showBanner(Text unitId) override {
    record("showBanner", {unitId});
    // Kept so that a later change of position knows whether there is a banner to move.
    banners_[unitId].shown = true;
    placeBanner(unitId);
  }
  void hideBanner(Text unitId) override {
    record("hideBanner", {unitId});
    banners_[unitId].shown = false;
    ads_->hideBanner({AdFormat::Banner, unitId});
  }
  void updateBannerPosition(Text unitId, BannerPosition position) override {
    record("updateBannerPosition", {unitId, nameOf(position)});
    banners_[unitId].position = position;
    placeBanner(unitId);
  }
  // Logged without effect: `bannerLayout` goes on reporting the full screen width.
  void setBannerWidth(Text unitId, float width) override { record("setBannerWidth", {unitId, width}); }
  void setBannerExtraParameter(Text unitId, Text key, Text value) override {
    record("setBannerExtraParameter", {unitId, key, value});
  }
  Layout bannerLayout(Text unitId) const override {
    const auto banner = banners_.find(unitId);
    // A unit that was never created, or was destroyed, has an empty layout. A hidden one still
    // reports its place.
    if (banner == banners_.end()) return {};
    const engine::Vec2 screen = screenSize();
    const bool atTop = banner->second.position == BannerPosition::TopCenter;
    // Counted from the top edge: on a screen 800 high, a bottom banner begins at 750.
    return {0, atTop ? 0 : screen.y - kBannerHeight, screen.x, kBannerHeight};
  }

  void loadInterstitial(Text unitId) override { load("loadInterstitial", {AdFormat::Full, unitId}); }
  void showInterstitial(Text unitId) override { show("showInterstitial", {AdFormat::Full, unitId}); }
  void loadRewardedAd(Text unitId) override { load("loadRewardedAd", {AdFormat::Gift, unitId}); }
  bool isRewardedAdReady(Text unitId) const override { return ads_->holds({AdFormat::Gift, unitId}); }
  void showRewardedAd(Text unitId) override { show("showRewardedAd", {AdFormat::Gift, unitId}); }

 private:
  static constexpr double kStartSeconds = 0.3;
  static constexpr float kBannerHeight = 50, kTabletWidth = 600;

  struct BannerView {
    BannerPosition position = BannerPosition::BottomCenter;
    bool shown = false;
  };

  /// In density-independent pixels.
  static engine::Vec2 screenSize() { return engine::Screen::size() * 160.f / std::max(engine::Screen::dpi(), 1.f); }
  static const char* nameOf(BannerPosition position) {
    return position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter";
  }

  void record(std::string_view method, std::vector<Json> args = {}) {
    hub_.calls.record("max", method, std::move(args));
  }

  void load(std::string_view method, const AdInventory::Slot& slot) {
    record(method, {slot.second});
    // The unit id doubles as the placement that the inventory asks for; `deliver` takes it out of
    // the events again.
    ads_->load(slot, slot.second);
  }

  /// This SDK's shows answer nothing, so a refusal too is told by an event.
  void show(std::string_view method, const AdInventory::Slot& slot) {
    record(method, {slot.second});
    if (!ads_->show(slot)) ads_->failShowLater(slot, slot.second);
  }

  void placeBanner(Text unitId) {
    const auto [position, shown] = banners_[unitId];
    using enum AdInventory::Edge;
    // A hidden banner is left alone: its new position is stored and takes effect at the next
    // `showBanner`.
    if (shown) ads_->showBanner({AdFormat::Banner, unitId}, position == BannerPosition::TopCenter ? Top : Bottom);
  }

  // Takes the event by value because it clears the placement, which holds merely the unit id here.
  // Queuing keeps handlers out of the load or show call that led to the event, and the copied list
  // lets a handler add others.
  void deliver(AdEvent event) {
    event.placement.clear();
    hub_.onMainThread([this, event] {
      for (const auto& handler : std::vector(eventHandlers_)) handler(event);
    });
  }

  Hub& hub_;
  std::shared_ptr<AdInventory> ads_;
  std::map<std::string, BannerView> banners_;
  std::vector<std::function<void()>> initializedHandlers_;
  std::vector<std::function<void(const AdEvent&)>> eventHandlers_;
};

}  // namespace

void installMaxSdk(Hub& hub) { hub.sdks.provide<MaxSdk>(std::make_shared<MaxSdkStandIn>(hub)); }

}  // namespace platform::standin
