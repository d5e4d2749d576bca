/*
 * Registers the builders of the popup and screen managers. Both go through `addManager`, which
 * gives a manager its own canvas at a fixed order and a "Views" group on it; each builder then
 * sets the templates its manager can use.
 */
#include "game/ui/popup_manager.hpp"
#include "game/ui/singleton_screen.hpp"
#include "scenes/ads/house_ads.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/shell/shell.hpp"
#include "scenes/style.hpp"

namespace scenes {
namespace {

using namespace engine::ui;
using namespace GamePlugins;
using engine::Object;

template <class Manager>
Manager& addManager(Object& root, int order) {
  auto& manager = root.add<Manager>();
  manager.canvas = addCanvas(&root, "Canvas", order);
  manager.parent = group(manager.canvas->object(), "Views");
  return manager;
}

void fillPopupManager(Object& root) {
  auto& manager = addManager<PopupManager>(root, style::kPopupOrder);
  // Goes into "Views" as its first child, before there is a popup, and starts hidden.
  manager.transparent = style::dim(*manager.parent).object();
  manager.transparent->hide();
  manager.templates = {staticHouseAdTemplate()};
  manager.camera = root.addChild("Camera").add<engine::Camera>();
  manager.camera->orthographic = true;
  manager.camera->order = style::kPopupOrder;
  // Limits this camera to the UI layer, at the same order as the popup canvas.
  manager.camera->layers = engine::layerBit(kUiLayer);
}

void fillTmpScreen(Object& root) {
  root.add<Widget>().place(stretch());
  root.add<TmpScreen>();
}

void fillScreenManager(Object& root) {
  addManager<ScreenManager>(root, style::kScreenOrder).templates = {
      ViewTemplate::of<TmpScreen>({"TmpScreen", fillTmpScreen})};
}

}  // namespace

void registerViewManagers() {
  engine::registerTemplate(PopupManager::kResource, fillPopupManager);
  engine::registerTemplate(ScreenManager::kResource, fillScreenManager);
}

}  // namespace scenes
