/*
 * Keeps views in ordered lists, and plays their clips and sets their drawing order as they enter
 * and leave a stack or cache. The references in a list may go empty, so its readers skip those and
 * `remove` sweeps them out. Until `initView` has found the animator, `playThen` sees no playable
 * clip and runs its step at once.
 */
#include "game/ui/stacked_view.hpp"

#include "engine/engine.hpp"

namespace GamePlugins {

std::vector<StackedView*> ViewList::all() const {
  std::vector<StackedView*> alive;
  for (const auto& view : views_) {
    if (view) alive.push_back(view.get());
  }
  return alive;
}

StackedView* ViewList::top() const {
  const auto found = std::find_if(views_.rbegin(), views_.rend(), [](const auto& view) { return bool(view); });
  return found == views_.rend() ? nullptr : found->get();
}

bool ViewList::contains(const StackedView& view) const {
  return std::ranges::any_of(views_, [&](const auto& listed) { return listed.get() == &view; });
}

void ViewList::push(StackedView& view) {
  // Removing it first keeps a view listed once: pushing A onto A, B gives B, A.
  remove(view);
  views_.emplace_back(view);
}

void ViewList::remove(const StackedView& view) {
  std::erase_if(views_, [&](const auto& listed) { return !listed || listed.get() == &view; });
}

void StackedView::initView() {
  if (std::exchange(initialised_, true)) return;
  mSortOrder = object().siblingIndex();
  animation = object().get<engine::Animator>();
  for (const engine::ClipPtr& clip : {showAnimationClip, hideAnimationClip}) {
    if (canPlay(clip)) animation->add(clip);
  }
}

void StackedView::ChangeSortOrder(int newSortOrder) {
  if (newSortOrder == -1) return;
  object().setSiblingIndex(newSortOrder);
  mSortOrder = newSortOrder;
}

float StackedView::GetAnimationClipDuration(const engine::ClipPtr& clip) const {
  return canPlay(clip) ? animation->length(clip->name) : 0;
}

void StackedView::playThen(const engine::ClipPtr& clip, float extra, const std::function<void()>& step) {
  // Stopped before the clip is checked, so an older step is dropped even when nothing plays.
  pendingStep_.stop();
  if (!canPlay(clip)) return step();
  animation->play(clip->name);
  pendingStep_ = after(GetAnimationClipDuration(clip) + extra, step);
}

void StackedView::playHideThen(const std::function<void()>& step) {
  // A null clip takes the no-clip path of `playThen`, which still drops a waiting step.
  playThen(engine::Time::scale() == 0 ? nullptr : hideAnimationClip, 0, step);
}

void StackedView::enterStack(ViewList& stack, ViewList& cache) {
  cache.remove(*this);
  stack.push(*this);
  // With `mSortOrder` 2 and stacked views at sibling places 3 and 6, the order becomes 6. Its own
  // place is compared too, as it has just been pushed.
  int order = mSortOrder + 1;
  for (const StackedView* other : stack.all()) order = std::max(order, other->object().siblingIndex());
  ChangeSortOrder(order);
}

void StackedView::MoveElementToTopStack(ViewList& stack) {
  logStep("MoveElementToTopStack", fmt::format(", order={}", mSortOrder));
  stack.push(*this);
  // The push guarantees a front. Moving A to the top of A=4, B=6, C=7 leaves B, C, A, numbered 6,
  // 7, 8 from the new front's order.
  int next = stack.all().front()->mSortOrder;
  for (StackedView* view : stack.all()) view->ChangeSortOrder(next++);
}

void StackedView::cacheOrDestroy(ViewList& cache) {
  if (!isCache) {
    if (object().activeSelf()) object().destroyNow();
    return;
  }
  object().hide();
  if (cache.contains(*this)) return logStep("Destroy", ", cache follow err");
  cache.push(*this);
}

void StackedView::logStep(std::string_view step, std::string_view detail) const {
  engine::log("didaz: {} {} {}{}", kind_, step, object().name, detail);
}

}  // namespace GamePlugins
