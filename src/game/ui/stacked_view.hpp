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

  void initView();
  /// False when there is no such clip, or nothing to play it on.
  bool playClip(const engine::ClipPtr& clip);
  /// Runs `step` after the clip and `extra` seconds, in place of any step that was still waiting.
  void afterClip(const engine::ClipPtr& clip, float extra, std::function<void()> step);
  /// Brings the view of this drawing order to the top and the front.
  void MoveElementToTopStack(ViewList& stack, int order);
  /// Switches it off into the cache, or destroys it.
  void cacheOrDestroy(ViewList& cache);
  void logStep(std::string_view step, std::string_view detail = {}) const;

  /// The pause between the end of a show clip and the end of the showing.
  static constexpr float kSettleSeconds = 0.1f;

  engine::Action showCompletedCallback, hideCompletedCallback;
  engine::TaskHandle pendingStep_;
  int mSortOrder = 0;

 private:
  std::string_view kind_;
  engine::Ref<engine::Animator> animation;
};

}  // namespace GamePlugins
