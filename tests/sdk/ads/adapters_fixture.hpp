#pragma once

#include <algorithm>

#include "engine/ui.hpp"
#include "engine/ui/inspect.hpp"
#include "net/api/api_manager.hpp"
#include "platform/ad_event.hpp"
#include "scenes/ads/adapters.hpp"
#include "scenes/analytics.hpp"
#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "support/world_test.hpp"

namespace test {

using zuvizi::sdk::AD_State;
using zuvizi::sdk::AdsBase;
using zuvizi::sdk::AdsHelper;
using States = std::vector<AD_State>;
using Texts = std::vector<std::string>;

/// Keeps what a callback is told.
class Answers : public engine::Tracked {
 public:
  zuvizi::sdk::AdCallBack callback() {
    // The facade's watchdog tells every ad that stays up for 3 s so; that is not the adapters' doing.
    return owned([this](AD_State state) {
      if (state != AD_State::AD_SHOW_MISS_CB) states_.push_back(state);
    });
  }
  /// Since it was last asked.
  States take() { return std::exchange(states_, {}); }

 private:
  States states_;
};

/// A plug-in that says nothing until the test makes it.
struct ScriptedPlugin : platform::JavaObject {
  platform::JavaRef listener;
  bool acceptsShows = true;

  platform::JavaValue call(const std::string&, const platform::JavaArgs&) override { return acceptsShows; }
};

inline constexpr const char* kAdmobPlugin = "zuvizi.plugin.myads.adsmob.AdsAdmobMy";
inline constexpr const char* kMaxPlugin = "zuvizi.plugin.myads.adsmax.AdsMaxMy";
inline constexpr const char* kMyTargetPlugin = "zuvizi.plugin.myads.mytarget.AdsMyTarget";
inline constexpr const char* kYandexPlugin = "zuvizi.plugin.myads.myyandex.AdsMyYandex";

/// The facade, the adapters as the game wires them, and the analytics; no shell and no game.
class AdaptersTest : public WorldTest {
 public:
  static constexpr int kEveryNetwork = -1;

  engine::Ref<AdsHelper> ads;
  Answers answers;
  /// The objects of the classes that were given to `script`, in the order of their construction.
  std::vector<std::shared_ptr<ScriptedPlugin>> plugins;

  void script(const std::string& className) {
    hub().java.defineClass(className, [this](const platform::JavaArgs& args) {
      plugins.push_back(std::make_shared<ScriptedPlugin>());
      plugins.back()->listener = std::get<platform::JavaRef>(args.at(1));
      return plugins.back();
    });
  }

  /// Registers only that network with the facade, and runs until all has started.
  void startAds(int network = kEveryNetwork) {
    engine::build([&] {
      engine::Object& services = engine::Object::create("Services");
      services.add<zuvizi::sdk::AdsProcessCB>();
      services.add<Myapi::ApiManager>();
      scenes::addAnalytics(services);
      ads = services.add<AdsHelper>();
      scenes::addAdapters(services, *ads);
      for (auto* field : {&ads->adsAdmobMy, &ads->adsAdmobMyLower, &ads->adsApplovinMax, &ads->adsApplovinMaxLow,
                          &ads->adsApplovinMaxMy, &ads->adsMyTarget, &ads->adsMyYandex}) {
        adapters_[(*field)->adsType] = *field;
        if (network != kEveryNetwork && (*field)->adsType != network) *field = nullptr;
      }
    });
    run(0.1);
    ads->onAdsInitSuc();
    if (network == zuvizi::sdk::NetworkId::kMaxLow) adapter(zuvizi::sdk::NetworkId::kMax).InitAds();  // Starts the SDK.
    run(2);
  }

  AdsBase& adapter(int network) { return *adapters_.at(network); }

  /// The arguments of those calls, as one array.
  Json argumentsOf(std::string_view to, std::string_view method) {
    Json all = Json::array();
    for (const Call& call : calls(to, method)) all.push_back(call.args);
    return all;
  }

  bool shows(std::string_view text) {
    const Texts shown = engine::ui::visibleTexts();
    return std::ranges::any_of(shown, [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  /// Taps the control as a finger would, and lets what follows settle. False when no finger can reach it.
  bool tap(std::string_view name) {
    const auto controls = engine::ui::reachableControls();
    const auto control = std::ranges::find(controls, name, &engine::ui::Control::name);
    if (control == controls.end()) return false;
    using enum platform::PointerEvent::Phase;
    for (const auto phase : {Down, Up}) {
      engine::world().send(
          platform::PointerEvent{phase, 0, control->pixel.x, engine::Screen::size().y - control->pixel.y});
      frame();
    }
    run(0.1);
    return true;
  }

 private:
  std::map<int, engine::Ref<AdsBase>> adapters_;
};

}  // namespace test
