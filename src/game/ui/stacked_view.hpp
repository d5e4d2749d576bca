#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/tween/animator.hpp"

namespace GamePlugins {

class StackedView;

/// From the bottom to the top. A view that is destroyed drops out by itself.
class ViewList {
 public:
  std::vector<StackedView*> all() const;
  int count() const { return static_cast<int>(all().size()); }
  bool empty() const { return top() == nullptr; }
  StackedView* top() const;
  bool contains(const StackedView& view) const;

  /// Onto the top, from wherever it stood.
  void push(StackedView& view);
  void remove(const StackedView& view);
  void clear() { views_.clear(); }

 private:
  std::vector<engine::Ref<StackedView>> views_;
};

/// What popups and screens have in common: their clips, their drawing order, and their place on a stack or in a cache.
class StackedView : public engine::Component {
 public:
  engine::ClipPtr showAnimationClip,
      hideAnimationClip;  ///< For the animator of the same object; either may be missing.
  bool isCache = false;   ///< Kept for the next showing, where others are destroyed.

  int SortOrder() const { return mSortOrder; }
  /// Its place among its siblings; -1 changes nothing.
  void ChangeSortOrder(int newSortOrder);
  float GetAnimationClipDuration(const engine::ClipPtr& clip) const;

 protected:
  /// `kind` is how log lines call it.
  explicit StackedView(std::string_view kind) : kind_(kind) {}

  /// Once; also from the first showing of a view that has never been switched on.
  void initView();
  /// Plays the clip and runs `step` `extra` seconds after its end, or at once when there is no clip. A step that was
  /// still waiting is dropped.
  void playThen(const engine::ClipPtr& clip, float extra, const std::function<void()>& step);
  /// The same for the hide clip, which is not waited for while game time stands still.
  void playHideThen(const std::function<void()>& step);
  /// Takes it out of the cache and puts it on the stack, in front of all that are there.
  void enterStack(ViewList& stack, ViewList& cache);
  /// From within the stack to its top; all of the stack get consecutive drawing orders.
  void MoveElementToTopStack(ViewList& stack);
  /// Switches it off into the cache, or destroys it.
  void cacheOrDestroy(ViewList& cache);
  bool canPlay(const engine::ClipPtr& clip) const { return animation && clip; }
  void logStep(std::string_view step, std::string_view detail = {}) const;

  /// The pause between the end of a show clip and the end of the showing.
  static constexpr float kSettleSeconds = 0.1f;

  engine::Action showCompletedCallback, hideCompletedCallback;
  engine::TaskHandle pendingStep_;
  int mSortOrder = 0;

 private:
  std::string_view kind_;
  engine::Ref<engine::Animator> animation;
  bool initialised_ = false;
};

}  // namespace GamePlugins
