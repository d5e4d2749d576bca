#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

namespace ui {
class Widget;
}

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask layerBit(int layer) { return 1u << layer; }

/// A node of the scene: a transform with ordered children and components. The world owns it.
class Object : public Tracked {
 public:
  /// Inside `build`, `instantiate` or a scene's builder, no hook runs until the builder ends, so that fields can be
  /// wired first. Anywhere else the hooks of a component run as it is added. A child starts on its parent's layer.
  static Object& create(std::string name, Object* parent = nullptr);
  Object& addChild(std::string childName, Vec3 position = Vec3(0));

  std::string name;
  std::string tag;
  int layer = 0;

  /// For a widget, the offset from its anchor.
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};

  // World space. Below a canvas that is the canvas's own space: its units, from its centre.
  Vec3 position() const;
  Quat rotation() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }
  /// Turns it about its own axes.
  void rotate(Vec3 degrees) { localRotation = glm::normalize(localRotation * euler(degrees)); }
  void lookAt(Vec3 world) { setRotation(lookRotation(world - position())); }
  Mat4 localMatrix() const;
  Mat4 worldMatrix() const;

  Object* parent() const { return parent_; }
  /// With `keepWorldPose` its position and rotation in the world stay; without, its local values do.
  void setParent(Object* parent, bool keepWorldPose = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws for a bad index.
  Object& child(int index) const;
  /// A copy, so that a loop over it may move or destroy them.
  std::vector<Object*> children() const;
  /// The first descendant of that name, depth first.
  Object* find(std::string_view descendantName) const;
  bool isWithin(const Object& ancestorOrSelf) const;
  int siblingIndex() const;
  /// Clamped. Among widgets a later sibling is drawn on top.
  void setSiblingIndex(int index);
  void setLayerWithChildren(int newLayer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  void show() { setActive(true); }
  void hide() { setActive(false); }

  /// At the end of the frame.
  void destroy();
  /// It leaves the tree and its handles read empty at once; its memory lasts to the end of the frame.
  void destroyNow();
  void destroyChildren();
  /// Its whole tree outlives a change of scene.
  void keepAcrossScenes();

  template <class T, class... Args>
  T& add(Args&&... args) {
    // Only components that have a per-frame hook are visited each frame.
    constexpr bool idle = requires { requires std::same_as<decltype(&T::onFrame), void (Component::*)()>; };
    constexpr bool lateIdle = requires { requires std::same_as<decltype(&T::onLateFrame), void (Component::*)()>; };
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), !idle, !lateIdle));
  }

  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Throws when there is none.
  template <class T>
  T& require() const {
    T* found = get<T>();
    if (!found) throwEmptyRef(typeid(T*));
    return *found;
  }

  /// On itself or above it.
  template <class T>
  T* getInParents() const {
    T* found = get<T>();
    return found || !parent_ ? found : parent_->getInParents<T>();
  }

  /// On itself or below it, active or not.
  template <class T>
  T* getInChildren() const {
    T* found = get<T>();
    for (auto next = children_.begin(); !found && next != children_.end(); ++next) found = (*next)->getInChildren<T>();
    return found;
  }

  template <class T>
  std::vector<T*> allInChildren() const {
    std::vector<T*> found;
    visit([&](const Object& object) {
      for (const auto& component : object.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }

  /// Itself and all below it, parents first. The visitor must not change the tree.
  void visit(const std::function<void(const Object&)>& visitor) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<Object>>& ownedChildren() const { return children_; }
  ui::Widget* widget() const { return widget_; }

 private:
  friend class Stage;
  friend class ui::Widget;

  Object() = default;
  Component& attach(std::unique_ptr<Component> component, bool hasFrame, bool hasLateFrame);
  std::vector<std::unique_ptr<Object>>& siblings() const;
  std::unique_ptr<Object> detach();
  const Object* space() const;
  Vec3 anchorPoint() const;
  void propagateActive(std::vector<Component*>& changed);
  static void refreshActive(const std::vector<Object*>& objects);

  Object* parent_ = nullptr;
  ui::Widget* widget_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true, activeInHierarchy_ = false;
  bool held_ = false, kept_ = false, dying_ = false;
};

/// The recipe of an object that is made many times, or late.
struct Template {
  std::string name;
  std::function<void(Object&)> fill;

  explicit operator bool() const { return static_cast<bool>(fill); }
};

/// Makes a new object from the template and wakes it. Throws for an empty template.
Object& instantiate(const Template& recipe, Object* parent = nullptr);

/// Runs `builder`, and then wakes all the objects that it made, together.
void build(const std::function<void()>& builder);

const std::vector<std::unique_ptr<Object>>& rootObjects();

/// Every T on an active object, in the order of the tree. It searches the whole world.
template <class T>
std::vector<T*> findAll() {
  std::vector<T*> found;
  for (const auto& root : rootObjects()) {
    for (T* match : root->allInChildren<T>()) {
      if (match->object().activeInHierarchy()) found.push_back(match);
    }
  }
  return found;
}

template <class T>
T* findFirst() {
  const std::vector<T*> found = findAll<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace engine
