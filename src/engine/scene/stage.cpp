/*
 * Runs the life of objects and components, from creation to release. What a builder makes inside
 * collect is held until wake, and queued components are started by runStarts, which also enters
 * them in the lists that tick walks. Ending has two steps: destroy runs the last hooks and parks
 * the objects in `destroyed_`, and sweep frees them at the end of the frame. Raw pointers taken
 * earlier in a frame therefore still point to allocated objects.
 */
#include "engine/scene/stage.hpp"

#include "engine/scene/scheduler.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// Depth first, so a parent comes before its children.
void gather(Object& object, std::vector<Object*>& tree) {
  tree.push_back(&object);
  for (const auto& child : object.ownedChildren()) gather(*child, tree);
}

std::vector<Object*> treesOf(const std::vector<Object*>& tops) {
  std::vector<Object*> all;
  for (Object* top : tops) gather(*top, all);
  return all;
}

std::vector<Component*> componentsOf(const std::vector<Object*>& objects) {
  std::vector<Component*> all;
  for (const Object* object : objects) {
    for (const auto& component : object->components()) all.push_back(component.get());
  }
  return all;
}

std::vector<Object*> pointers(const std::vector<std::unique_ptr<Object>>& objects) {
  std::vector<Object*> all;
  for (const auto& object : objects) all.push_back(object.get());
  return all;
}

std::vector<Object*> living(const std::vector<Ref<Object>>& objects) {
  std::vector<Object*> all;
  for (const Ref<Object>& object : objects) {
    if (object) all.push_back(object.get());
  }
  return all;
}

}  // namespace

// Calls may nest: the outer batch is put back on both ways out. If a batch of 3 gains 2 objects
// before the builder throws, only those 2 are destroyed.
void Stage::collect(Batch& batch, const std::function<void()>& builder) {
  Batch* const outer = std::exchange(batch_, &batch);
  const std::size_t before = batch.size();
  try {
    builder();
  } catch (...) {
    batch_ = outer;
    destroy(living(Batch(batch.begin() + before, batch.end())));
    throw;
  }
  batch_ = outer;
}

void Stage::noteCreated(Object& object) {
  if (!batch_) return;
  object.held_ = true;
  batch_->emplace_back(object);
}

// All flags are cleared before the first refresh, so no object of the batch is still held when
// another becomes active.
void Stage::wake(const Batch& batch) {
  const std::vector<Object*> objects = living(batch);
  for (Object* object : objects) object->held_ = false;
  Object::refreshActive(objects);
}

void Stage::queueStart(Component& component) {
  if (component.started_ || component.listed_) return;
  component.listed_ = true;
  starting_.push_back(&component);
}

void Stage::runStarts() {
  // By index, because onStart may queue more components; those are started in this same call.
  for (std::size_t i = 0; i < starting_.size(); ++i) {
    Component& component = *starting_[i];
    // Cleared before the check, so that a component which is not running now can be queued again
    // later.
    component.listed_ = false;
    if (!component.running_) continue;
    component.started_ = true;
    if (component.hasFrame_) framed_.push_back(&component);
    if (component.hasLateFrame_) lateFramed_.push_back(&component);
    guarded([&] { component.onStart(); });
  }
  starting_.clear();
}

// The list must not change during the walk. A component stays listed while disabled, so `running_`
// is read just before its call.
void Stage::tick(const std::vector<Component*>& components, void (Component::*hook)()) {
  Component* current = nullptr;
  const std::function<void()> call = [&] { (current->*hook)(); };
  for (Component* component : components) {
    current = component;
    if (component->running_) guarded(call);
  }
}

void Stage::broadcast(const std::function<void(Component&)>& hook) {
  for (Component* component : componentsOf(treesOf(pointers(roots)))) {
    if (component->running_) guarded([&] { hook(*component); });
  }
}

void Stage::destroy(const std::vector<Object*>& objects) {
  std::vector<Object*> tops;
  for (Object* object : objects) {
    // Skips an object already taken with its parent, or one being destroyed further up the call
    // stack.
    if (object->dying_) continue;
    tops.push_back(object);
    for (Object* member : treesOf({object})) member->dying_ = true;
  }

  // All that goes together stays reachable through every one of its last hooks.
  Object::refreshActive(tops);
  for (Component* component : componentsOf(treesOf(tops))) {
    if (std::exchange(component->created_, false)) guarded([&] { component->onDestroy(); });
  }
  for (Object* top : tops) destroyed_.push_back(top->detach());
  // Gathered again after detaching: a child that was listed before its parent is now a tree of its
  // own and counts once.
  const std::vector<Object*> members = treesOf(tops);
  for (Component* component : componentsOf(members)) component->endLife();
  for (Object* member : members) member->endLife();
}

void Stage::destroyScene() {
  std::vector<Object*> leaving = pointers(roots);
  std::erase_if(leaving, [](const Object* root) { return root->kept_ || root->held_; });
  destroy(leaving);
}

void Stage::destroyEverything() {
  while (!roots.empty()) destroy(pointers(roots));
  sweep();
}

void Stage::sweep() {
  while (!doomed_.empty()) destroy(living(std::exchange(doomed_, {})));
  // Tasks go first, while the objects that their functions refer to still exist.
  perWorld<Scheduler>().sweep();
  if (destroyed_.empty()) return;
  for (auto* list : {&starting_, &framed_, &lateFramed_}) {
    std::erase_if(*list, [](const Component* component) { return !component->alive(); });
  }
  // The member is already empty when the destructors run, so whatever they destroy waits for the
  // next sweep.
  std::exchange(destroyed_, {});
}

int Stage::objectCount() const { return static_cast<int>(treesOf(pointers(roots)).size()); }

}  // namespace engine
