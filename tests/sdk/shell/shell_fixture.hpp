#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/inspect.hpp"
#include "scenes/shell/shell.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "support/world_test.hpp"

namespace test {

/// The shell and the analytics facade, with no ad facade and no main scene.
class ShellFixture : public WorldTest {
 protected:
  using SDKManager = zuvizi::sdk::SDKManager;

  /// A new start on the same store. It has no splash, unless `wire` says otherwise.
  void launch(const std::function<void(SDKManager&)>& wire = {}) {
    restart();
    forgetCalls();
    engine::build([&] {
      engine::Object& services = engine::Object::create("Services");
      services.add<zuvizi::sdk::AdsProcessCB>();
      scenes::addPlatformServices(services);
      services.add<zuvizi::sdk::FIRhelper>();
      scenes::addShell(services);
      auto& manager = services.require<SDKManager>();
      manager.IndexSceneLoading = manager.flagShowSplashLoading = 0;
      if (wire) wire(manager);
    });
    run(0.5);
  }

  /// The same with the language and age step behind it.
  void launchPastPopups() {
    prefs.setInt("mem_show_langage", 2);
    launch();
  }

  static SDKManager& shell() { return *SDKManager::Instance; }
  static zuvizi::sdk::GameHelper& device() { return *zuvizi::sdk::GameHelper::Instance; }

  static engine::ui::Button* reachable(std::string_view name) {
    for (const auto& control : engine::ui::reachableControls()) {
      if (control.name == name) return engine::ui::widgetAt(control.pixel)->object().getInParents<engine::ui::Button>();
    }
    return nullptr;
  }

  void click(std::string_view name) {
    ASSERT_TRUE(reachable(name)) << name;
    reachable(name)->click();
    run(0.5);
  }

  std::vector<std::string> openedUrls() {
    std::vector<std::string> urls;
    for (const Call& call : calls("device", "openUrl")) urls.push_back(call.args[0]);
    return urls;
  }
};

}  // namespace test
