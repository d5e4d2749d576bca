/*
 * Keeps the tree of objects: who owns whom, where each one stands and which are active. An object
 * is owned by its parent's child list, or by the stage's roots, and siblings() picks the list from
 * parent_, so that pointer and the list must change together. Poses are stored locally and worked
 * out by climbing space(), which stops below a canvas. Changes of parent or of the active switch
 * end in refreshActive(), which settles the flags of the subtree before it runs component hooks.
 */
#include "engine/scene/object.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/stage.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

Object& Object::create(std::string name, Object* parent) {
  std::unique_ptr<Object> made(new Object);
  Object& object = *made;
  object.name = std::move(name);
  object.parent_ = parent;
  object.layer = parent ? parent->layer : 0;
  // parent_ must be set by now, as siblings() chooses the list by it.
  object.siblings().push_back(std::move(made));
  perWorld<Stage>().noteCreated(object);
  refreshActive({&object});
  return object;
}

Object& Object::addChild(std::string childName, Vec3 position) {
  Object& made = create(std::move(childName), this);
  made.localPosition = position;
  return made;
}

Component& Object::attach(std::unique_ptr<Component> made, bool hasFrame, bool hasLateFrame) {
  Component& component = *components_.emplace_back(std::move(made));
  // Set before onAttach() and refresh(), whose hooks may call object().
  component.object_ = this;
  component.hasFrame_ = hasFrame;
  component.hasLateFrame_ = hasLateFrame;
  component.onAttach();
  component.refresh();
  return component;
}

/// The object whose transform this one's counts from; none for a root, or at the top of a canvas.
const Object* Object::space() const {
  return parent_ && parent_->widget_ && parent_->widget_->isCanvas() ? nullptr : parent_;
}

Vec3 Object::anchorPoint() const { return widget_ ? Vec3(widget_->anchorPoint(), 0) : Vec3(0); }

Mat4 Object::localMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(localRotation);
  // Each column is a turned axis times its scale, so a point is scaled first, then turned, then
  // shifted.
  return {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
          Vec4(localPosition + anchorPoint(), 1)};
}

Mat4 Object::worldMatrix() const { return space() ? space()->worldMatrix() * localMatrix() : localMatrix(); }

// Climbs the ancestors, applying scale, turn and shift at each. A local (1, 0, 0) under an
// unturned parent at (5, 0, 0) with scale 2 gives (7, 0, 0). The object's own scale plays no part.
Vec3 Object::position() const {
  Vec3 point = localPosition + anchorPoint();
  for (const Object* above = space(); above; above = above->space()) {
    point = above->localRotation * (point * above->localScale) + above->localPosition + above->anchorPoint();
  }
  return point;
}

Quat Object::rotation() const { return space() ? space()->rotation() * localRotation : localRotation; }

void Object::setPosition(Vec3 world) {
  if (space()) {
    const Mat4 toWorld = space()->worldMatrix();
    if (glm::determinant(toWorld) == 0) return;  // Under a scale of 0 every place is the same place.
    world = transformPoint(glm::inverse(toWorld), world);
  }
  // position() adds the anchor point to the local position, so it is taken off last, once the
  // point is in the parent's space.
  localPosition = world - anchorPoint();
}

void Object::setRotation(Quat world) {
  localRotation = glm::normalize(space() ? glm::inverse(space()->rotation()) * world : world);
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
  return parent_ ? parent_->children_ : perWorld<Stage>().roots;
}

// Hands ownership to the caller, who must put the object in another list or it is freed. The index
// is looked up while parent_ still names the old list.
std::unique_ptr<Object> Object::detach() {
  auto& list = siblings();
  const auto place = list.begin() + siblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  list.erase(place);
  parent_ = nullptr;
  return self;
}

void Object::setParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_ || dying_) return;
  // Checked before anything moves, so a throw leaves the tree as it was. A loop of parents would
  // own itself and make every climb endless.
  if (parent && parent->isWithin(*this)) throw std::logic_error(fmt::format("{} cannot hold itself", name));
  // Read while the old ancestors still count; after detach() the same local values would mean
  // another place. Scale is not made up for, so the world size may change.
  const Vec3 place = position();
  const Quat turn = rotation();
  std::unique_ptr<Object> self = detach();
  parent_ = parent;
  siblings().push_back(std::move(self));
  if (keepWorldPose) {
    setPosition(place);
    setRotation(turn);
  }
  refreshActive({this});
}

Object& Object::child(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", name, index));
  return *children_[index];
}

std::vector<Object*> Object::children() const {
  std::vector<Object*> list;
  for (const auto& each : children_) list.push_back(each.get());
  return list;
}

Object* Object::find(std::string_view descendantName) const {
  for (const auto& each : children_) {
    if (each->name == descendantName) return each.get();
    if (Object* deeper = each->find(descendantName)) return deeper;
  }
  return nullptr;
}

bool Object::isWithin(const Object& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (parent_ && parent_->isWithin(ancestorOrSelf));
}

int Object::siblingIndex() const {
  const auto& list = siblings();
  return static_cast<int>(std::ranges::find(list, this, &std::unique_ptr<Object>::get) - list.begin());
}

void Object::setSiblingIndex(int index) {
  if (dying_) return;
  auto& list = siblings();
  const auto from = list.begin() + siblingIndex();
  const auto to = list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  // Only the objects between the two places shift. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Object::setLayerWithChildren(int newLayer) {
  layer = newLayer;
  for (const auto& each : children_) each->setLayerWithChildren(newLayer);
}

void Object::visit(const std::function<void(const Object&)>& visitor) const {
  visitor(*this);
  for (const auto& each : children_) each->visit(visitor);
}

void Object::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  refreshActive({this});
}

void Object::propagateActive(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && !held_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
  // An unchanged flag ends the descent, since the flags below depend on it and their own switches.
  // Hiding the parent of a hidden object therefore does not touch that object's components again.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) {
    if (!active) component->stopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& each : children_) each->propagateActive(changed);
}

// The flags settle before any hook runs, and each hook is judged afresh, so hooks may switch and destroy at will.
void Object::refreshActive(const std::vector<Object*>& objects) {
  std::vector<Component*> changed;
  for (Object* object : objects) object->propagateActive(changed);
  // Two passes, so that all the components that changed together go through create() before the
  // first refresh().
  for (Component* component : changed) component->create();
  for (Component* component : changed) component->refresh();
}

void Object::destroy() { perWorld<Stage>().destroyLater(*this); }

void Object::destroyNow() { perWorld<Stage>().destroy({this}); }

void Object::destroyChildren() {
  // The loop walks the live list, which works because destroy() waits until the end of the frame.
  // destroyNow() would take children out of it midway.
  for (const auto& each : children_) each->destroy();
}

void Object::keepAcrossScenes() {
  // The mark climbs to the root, as an object cannot outlive the ancestors that own it.
  kept_ = true;
  if (parent_) parent_->keepAcrossScenes();
}

void build(const std::function<void()>& builder) {
  Stage& stage = perWorld<Stage>();
  // Inside another build the objects join the outer batch and wake with it, so a nested
  // instantiate() returns an object that has not woken yet.
  if (stage.collecting()) return builder();
  Stage::Batch batch;
  stage.collect(batch, builder);
  stage.wake(batch);
}

Object& instantiate(const Template& recipe, Object* parent) {
  if (!recipe) throw std::logic_error(fmt::format("the template \"{}\" is empty", recipe.name));
  Object* made = nullptr;
  build([&] {
    made = &Object::create(recipe.name, parent);
    recipe.fill(*made);
  });
  return *made;
}

const std::vector<std::unique_ptr<Object>>& rootObjects() { return perWorld<Stage>().roots; }

}  // namespace engine
