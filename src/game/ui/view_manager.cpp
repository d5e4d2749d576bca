/*
 * Keeps a manager's root across scenes, finds templates by class or resource path, and checks the
 * class of the view on top of a stack.
 */
#include "game/ui/view_manager.hpp"

namespace GamePlugins {

void ViewManager::onCreate() {
  defaultSortingOrder = canvas->sortingOrder;
  object().keepAcrossScenes();
}

bool ViewManager::topIsExactly(const ViewList& stack, std::type_index type) {
  const StackedView* top = stack.top();
  // Compares the exact class: a view derived from `type` does not match, unlike in `IsOfType`.
  return top && typeid(*top) == type;
}

engine::Object* ViewManager::loadObject(const std::string& name) {
  const engine::Template recipe = engine::findTemplate(name);
  if (!recipe) return nullptr;
  engine::Object& loaded = engine::instantiate(recipe);
  loaded.name = "[" + name + "]";
  loaded.keepAcrossScenes();
  return &loaded;
}

const engine::Template* ViewManager::templateFor(std::type_index type) const {
  const auto found = std::ranges::find(templates, type, &ViewTemplate::type);
  return found == templates.end() ? nullptr : &found->recipe;
}

}  // namespace GamePlugins
