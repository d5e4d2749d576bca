#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/scene/world.hpp"
#include "platform/android/plugin_client.hpp"
#include "sdk/ads/core/full_screen_cycle.hpp"

namespace zuvizi::sdk {

/// The base of every network's adapter. A full-screen format that one `serve`s runs on a `FullScreenCycle`; the others,
/// and banners until they are overridden, are answered as unavailable, so that a waterfall moves on.
class NetworkAdapter : public AdsBase, protected FullScreenNetwork {
 public:
  void AdsAwake() override { isEnable = true; }

  void tryLoadBanner(AdPlacementBanner& adpl) override;
  /// Starts `tryLoadBanner` at the top of the ladder. A load in flight answers `cb` in place of its own.
  void loadBanner(const std::string& placement, bool isCollapse, AdCallBack cb) override;
  bool showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallBack cb, float dxCenter,
                  bool highP = false) override;
  void hideBanner() override {}
  void destroyBanner() override {}

  void tryLoadOpenAd(AdPlacementFull& adpl) override { tryLoad(AdFormat::Open, adpl); }
  void loadOpenAd(const std::string& placement, AdCallBack cb) override { load(AdFormat::Open, placement, cb); }
  bool showOpenAd(const std::string& placement, bool isShow2, bool isDelay, AdCallBack cb) override;
  int getOpenAdLoaded(const std::string& placement) override { return loaded(AdFormat::Open, placement); }

  void tryLoadNativeFull(AdPlacementFull& adpl) override { tryLoad(AdFormat::NativeFull, adpl); }
  void loadNativeFull(const std::string& placement, AdCallBack cb) override;
  bool showNativeFull(const std::string& placement, bool isShow2, int timeClose, int timeDelay,
                      bool isAutoCloseWhenClick, AdCallBack cb) override;
  int getNativeFullLoaded(const std::string& placement) override { return loaded(AdFormat::NativeFull, placement); }

  void clearCurrFull(const std::string& placement) override { clear(AdFormat::Full, placement); }
  void tryLoadFull(AdPlacementFull& adpl) override { tryLoad(AdFormat::Full, adpl); }
  void loadFull(const std::string& placement, AdCallBack cb) override { load(AdFormat::Full, placement, cb); }
  bool showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallBack cb) override;
  int getFullLoaded(const std::string& placement) override { return loaded(AdFormat::Full, placement); }

  void clearCurrGift(const std::string& placement) override { clear(AdFormat::Gift, placement); }
  void tryloadGift(AdPlacementFull& adpl) override { tryLoad(AdFormat::Gift, adpl); }
  void loadGift(const std::string& placement, AdCallBack cb) override { load(AdFormat::Gift, placement, cb); }
  bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) override;
  int getGiftLoaded(const std::string& placement) override { return loaded(AdFormat::Gift, placement); }

 protected:
  using AdFormat = platform::AdFormat;
  using AdEvent = platform::AdEvent;
  using ClickSettings = plugin::Android::NativeFullClickSettings;

  void serve(const FullScreenRules& rules);
  /// Hands the event to the cycle of its format.
  void handleFullScreen(const AdEvent& event);

  bool requestLoad(AdFormat, const std::string&, const std::string&) override { return false; }
  bool requestShow(AdFormat, AdPlacementFull&, const ShowOptions&) override { return false; }

  /// True once for each class of adapter.
  template <class Adapter>
  static bool takeFirstInit() {
    struct Flag {
      bool isdoinit = true;
    };
    return std::exchange(engine::perWorld<Flag>().isdoinit, false);
  }

  /// Runs `build`. What it throws is logged after `failurePrefix`, and leaves what was built so far.
  static void tryInit(std::string_view failurePrefix, const std::function<void()>& build);
  /// The facade's orientation as the plug-ins take it.
  int orientation() const;
  /// A banner of ours has loaded and is wanted: if it is our turn, the other networks' banners make way.
  void takeBannerPlace();

  /// Five numbers joined by ",", each unreadable one replaced by its default. Nothing for any other count.
  static std::optional<ClickSettings> parseClickSettings(const std::string& text, ClickSettings defaults);
  /// The text that the remote configuration last gave, or else the defaults.
  static std::string storedClickSettings(const ClickSettings& defaults);

 private:
  FullScreenCycle* cycle(AdFormat format);
  void tryLoad(AdFormat format, AdPlacementFull& record);
  void load(AdFormat format, const std::string& placement, const AdCallBack& cb);
  bool show(AdFormat format, const std::string& placement, const ShowOptions& options, const AdCallBack& cb);
  void clear(AdFormat format, const std::string& placement);
  int loaded(AdFormat format, const std::string& placement);

  std::map<AdFormat, FullScreenCycle> cycles_;
};

}  // namespace zuvizi::sdk
