#pragma once

#include <typeindex>

#include "engine/assets/resources.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/stacked_view.hpp"

namespace GamePlugins {

/// The recipe of one class of popup or screen.
struct ViewTemplate {
  std::type_index type;
  engine::Template recipe;

  template <class T>
  static ViewTemplate of(engine::Template recipe) {
    return {typeid(T), std::move(recipe)};
  }
};

/// What the managers of popups and of screens have in common. They outlive every change of scene.
class ViewManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::Object> parent;  ///< Its children are the views.
  std::vector<ViewTemplate> templates;

  void SetSortingOrder(int order) { canvas->sortingOrder = order; }
  void ResetOrder() { SetSortingOrder(defaultSortingOrder); }

  template <class T>
  static bool IsOfType(const engine::Component* value) {
    return dynamic_cast<const T*>(value) != nullptr;
  }

  /// Whether there is a template for T.
  template <class T>
  bool Contains() const {
    return templateFor(typeid(T)) != nullptr;
  }

  /// Makes the template of this resource path into an object that outlives the scene; null when there is none.
  template <class T>
  static T* LoadResource(const std::string& name) {
    engine::Object* loaded = loadObject(name);
    return loaded ? loaded->get<T>() : nullptr;
  }

  void onCreate() override;

 protected:
  /// Null when there is no template for T.
  template <class T>
  T* instantiateTemplate() {
    const engine::Template* recipe = templateFor(typeid(T));
    return recipe ? engine::instantiate(*recipe, parent.get()).get<T>() : nullptr;
  }

  static bool topIsExactly(const ViewList& stack, std::type_index type);

 private:
  static engine::Object* loadObject(const std::string& name);
  const engine::Template* templateFor(std::type_index type) const;

  int defaultSortingOrder = 0;
};

}  // namespace GamePlugins
