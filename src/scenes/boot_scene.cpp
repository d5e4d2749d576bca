#include "scenes/boot_scene.hpp"

#include "engine/engine.hpp"
#include "net/api/api_manager.hpp"
#include "scenes/ads/ads.hpp"
#include "scenes/ads/inscene.hpp"
#include "scenes/analytics.hpp"
#include "scenes/shell/shell.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"

namespace scenes {
namespace {

// Components first run in the order in which they are added here.
void buildServices() {
  engine::Object& services = engine::Object::create("Services");
  services.keepAcrossScenes();

  // The main-thread queue and the backend client.
  services.add<zuvizi::sdk::AdsProcessCB>();
  services.add<Myapi::ApiManager>();

  // Before the shell: the platform facade's first run has the ads store the open-ad defaults that the shell reads.
  addPlatformServices(services);

  // Analytics and attribution.
  addAnalytics(services);

  // The shell. Its splash loads the main scene.
  addShell(services);

  // The ads, which read the shell's session count as they are created.
  addAds(services);
  addInSceneAds(services);
}

}  // namespace

engine::Scene bootScene() { return {buildServices}; }

}  // namespace scenes
