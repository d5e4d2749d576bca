/*
 * Counts frame time up to `Wait`, fills the bar in step, then hides itself and runs the callback
 * once. The setters return the object so that they can be chained ahead of `Show`.
 */
#include "game/screens/fake_loading.hpp"

#include <utility>

#include "engine/scene/time.hpp"
#include "game/puzzle/game_manager.hpp"

namespace game {

FakeLoading& FakeLoading::SetAfterLoadingCallback(engine::Action callback) {
  afterLoadingCallback = std::move(callback);
  return *this;
}

FakeLoading& FakeLoading::SetWaitTime(float waitTime) {
  Wait = waitTime;
  return *this;
}

void FakeLoading::Show() {
  GameManager::Instance->IsWait = true;
  begin = 0;
  isPlaying = true;
  showProgress();
  object().show();
  Bar->object().show();
}

void FakeLoading::onFrame() {
  // A frame in which no time passes neither moves the bar nor ends the wait.
  if (!isPlaying || engine::Time::delta() <= 0) return;
  begin += engine::Time::delta();
  showProgress();
  if (begin >= Wait) OnLoadingComplete();
}

// After 2 of 5 seconds the fill is 0.4. A `Wait` of 0 shows a full bar instead of dividing by
// zero.
void FakeLoading::showProgress() { Bar->setFill(Wait > 0 ? begin / Wait : 1); }

void FakeLoading::OnLoadingComplete() {
  isPlaying = false;
  object().hide();
  Bar->object().hide();
  // Taken out first, since it may start the screen again with another.
  std::exchange(afterLoadingCallback, nullptr)();
}

}  // namespace game
