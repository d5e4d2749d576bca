/*
 * Puts the platform services on one object and builds the app shell around SDKManager. addShell
 * registers the templates for the splash, popups and views first, so that they are in place before
 * the manager is added, and then gives the manager its three canvases.
 */
#include "scenes/shell/shell.hpp"

#include "scenes/flourish.hpp"
#include "scenes/style.hpp"
#include "sdk/platform/download_util.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/platform/image_loader.hpp"
#include "sdk/platform/social_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace scenes {
namespace {

using namespace engine::ui;
using namespace zuvizi::sdk;
using engine::Object;

// Above every popup of the game and below the splash. A forced update covers all the others.
constexpr int kShellPopupOrder = style::kPopupOrder + 50, kUpdateOrder = style::kPopupOrder + 60;

// Only the overlay is hidden, not its canvas, so other popups on the same canvas can still be
// seen.
Object& addWaitOverlay(Object& canvas) {
  Object& overlay = group(canvas, "PopupShowFirstAds");
  style::dim(overlay);
  Object& indicator = style::card(overlay, "Indicator", at({0, 0}, {320, 250}));
  style::spinner(indicator, at({0, 36}, {104, 104}));
  label(indicator, "Caption", "One moment", style::heading(34), at({0, -62}, {270, 50}));
  overlay.hide();
  return overlay;
}

}  // namespace

void addPlatformServices(Object& services) {
  services.add<DownLoadUtil>();
  services.add<ImageLoader>();
  services.add<GameHelper>();
  services.add<SocialHelper>();
}

void addShell(Object& services) {
  registerSplash();
  registerShellPopups();
  registerViewManagers();

  auto& shell = services.add<SDKManager>();
  shell.PopupShowFirstAds = addWaitOverlay(addCanvas(&services, "CanvasPopups", kShellPopupOrder).object());
  // Kept on a canvas of its own, 10 above the popups, so that it can cover them; it stays hidden
  // until needed.
  shell.canvasUpdate = addCanvas(&services, "CanvasUpdate", kUpdateOrder).object();
  shell.canvasUpdate->hide();
  shell.CanvasLoading = addCanvas(&services, "CanvasLoading", style::kSplashOrder).object();
}

}  // namespace scenes
