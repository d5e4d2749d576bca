/*
 * Answers native ad requests in process with a fixed placeholder. A load is logged, the hub
 * decides whether it fills, and the answer comes later on the main thread as a new ad or as the
 * text "No fill". The ad keeps a copy of the load's handlers and reports its views and clicks
 * through them, also by way of the main thread.
 */
#include "engine/assets/resources.hpp"
#include "platform/native_ad_sdk.hpp"
#include "platform/standin/ad_inventory.hpp"
#include "platform/standin/ad_standins.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

constexpr const char* kSdkName = "admob";

/// What every placeholder native ad shows.
struct PlaceholderAssets : NativeAdAssets {
  explicit PlaceholderAssets(Hub&)
      : NativeAdAssets{.headline = "Your ad here",
                       .body = "A placeholder for a native ad.",
                       .callToAction = "Learn more",
                       .advertiser = "Placeholder",
                       .starRating = 4.5,
                       .icon = png("ads/megaphone"),
                       .images = {png("ads/native_picture")}} {}

  // The sprite must exist, since the loaded result is dereferenced at once.
  static std::string png(std::string_view sprite) {
    return engine::encodePng(engine::rasterize(*engine::loadSprite(sprite)));
  }
};

class PlaceholderNativeAd final : public NativeAd {
 public:
  PlaceholderNativeAd(Hub& hub, std::string unitId, NativeAdSdk::Handlers handlers)
      : hub_(hub), unitId_(std::move(unitId)), handlers_(std::move(handlers)) {}

  const NativeAdAssets& assets() const override { return hub_.shared<PlaceholderAssets>(); }
  void onPaid(std::function<void(const PaidValue&)> handler) override { paid_ = std::move(handler); }

  bool registerView() override {
    if (destroyed_) return false;
    // The exchange reads and sets the flag in one step, so a second call still answers true but
    // reports no second impression or payment.
    if (std::exchange(seen_, true)) return true;
    report(handlers_.impression);
    // The lambda holds its own copy of the handler, so it needs nothing from the ad when it runs.
    // A handler set after the first registerView is not called for that view. 300 micros are
    // 0.0003 USD.
    if (paid_) report([paid = paid_] { paid({.precisionType = 1, .currencyCode = "USD", .valueMicros = 300}); });
    return true;
  }

  void click() override {
    if (destroyed_) return;
    // The order is the course of a click: clicked, then opening, then closed. Handlers that were
    // not given are skipped in report.
    for (const auto& handler : {handlers_.clicked, handlers_.opening, handlers_.closed}) report(handler);
  }

  void destroy() override {
    hub_.calls.record(kSdkName, "destroyNativeAd", {unitId_});
    destroyed_ = true;
  }

 private:
  void report(std::function<void()> handler) {
    if (handler) hub_.onMainThread(std::move(handler));
  }

  Hub& hub_;
  std::string unitId_;
  NativeAdSdk::Handlers handlers_;
  std::function<void(const PaidValue&)> paid_;
  bool seen_ = false, destroyed_ = false;
};

class NativeAdStandIn final : public NativeAdSdk {
 public:
  explicit NativeAdStandIn(Hub& hub) : hub_(hub) {}

  void load(const std::string& unitId, Handlers handlers) override {
    hub_.calls.record(kSdkName, "loadNativeAd", {unitId});
    // Decided at the request and not at the answer, so a change during the wait affects only later
    // loads.
    const bool fills = hub_.fills();
    hub_.onMainThread(
        [=, this] {
          if (fills && handlers.loaded) handlers.loaded(std::make_shared<PlaceholderNativeAd>(hub_, unitId, handlers));
          if (!fills && handlers.failed) handlers.failed("No fill");
        },
        AdInventory::kAnswerSeconds);
  }

 private:
  Hub& hub_;
};

}  // namespace

void installNativeAdSdk(Hub& hub) { hub.sdks.provide<NativeAdSdk>(std::make_shared<NativeAdStandIn>(hub)); }

}  // namespace platform::standin
