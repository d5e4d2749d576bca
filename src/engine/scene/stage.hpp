#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

/// The engine's side of the object tree: it owns the roots, calls the hooks and frees what was destroyed.
class Stage {
 public:
  /// Objects that are made but not yet awake.
  using Batch = std::vector<Ref<Object>>;

  std::vector<std::unique_ptr<Object>> roots;

  /// Runs `builder`, and holds back in `batch` all that it makes.
  void collect(Batch& batch, const std::function<void()>& builder);
  bool collecting() const { return batch_ != nullptr; }
  void noteCreated(Object& object);
  void wake(const Batch& batch);

  void queueStart(Component& component);
  void runStarts();
  void runFrame() { tick(framed_, &Component::onFrame); }
  void runLateFrame() { tick(lateFramed_, &Component::onLateFrame); }
  /// For every running component.
  void broadcast(const std::function<void(Component&)>& hook);

  void destroyLater(Object& object) { doomed_.emplace_back(object); }
  void destroy(const std::vector<Object*>& objects);
  void destroyScene();
  void destroyEverything();
  /// The end of a frame: nothing may be running.
  void sweep();

  int objectCount() const;

 private:
  void tick(const std::vector<Component*>& components, void (Component::*hook)());

  Batch* batch_ = nullptr;
  std::vector<Component*> starting_, framed_, lateFramed_;
  std::vector<Ref<Object>> doomed_;
  std::vector<std::unique_ptr<Object>> destroyed_;
};

/// The running components of one kind, in the order in which they were enabled.
template <class T>
struct Roster {
  std::vector<T*> members;

  void join(T* member) { members.push_back(member); }
  void leave(T* member) { std::erase(members, member); }
};

}  // namespace engine
