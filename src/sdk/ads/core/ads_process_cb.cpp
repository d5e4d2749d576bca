/*
 * Keeps actions posted from any thread until their delay has passed, and runs them from the
 * component's frame callback. One mutex guards both the list and the reference to the component,
 * but is released before an action runs, so an action may post others. Post drops an action when
 * there is no component, while Enqueue adds it without that test.
 */
#include "sdk/ads/core/ads_process_cb.hpp"

#include <algorithm>
#include <mutex>
#include <optional>

#include "engine/log.hpp"
#include "engine/scene/world.hpp"
#include "sdk/ads/core/ad_clock.hpp"

namespace zuvizi::sdk {
namespace {

// Keeps the value within the range of a 64-bit integer, because casting a larger float is
// undefined.
constexpr float kLongestDelayMillis = 1e15f;

struct AdsCBPro {
  // 0.2 seconds become 200 milliseconds. Negative delays become 0, and so does NaN, because
  // std::max returns its first argument when the comparison fails.
  AdsCBPro(engine::Action action, float delaySeconds)
      : cb(std::move(action)),
        timeDelay(static_cast<std::int64_t>(std::min(kLongestDelayMillis, std::max(0.f, delaySeconds * 1000)))),
        tAddCb(ad_clock::steadyMillis()) {}

  // The test for 0 is needed for items added during a pass: their tAddCb may be later than `now`,
  // and the difference would then be negative.
  bool isDue(std::int64_t now) const { return timeDelay == 0 || now - tAddCb >= timeDelay; }

  engine::Action cb;
  std::int64_t timeDelay;
  std::int64_t tAddCb;
};

class Queue {
 public:
  void offer(AdsProcessCB& component) {
    const std::lock_guard lock(queueLock_);
    // The first component keeps the place; others are ignored while this reference is set.
    if (!instance_) instance_ = component;
  }

  AdsProcessCB* instance() {
    const std::lock_guard lock(queueLock_);
    return instance_.get();
  }

  void add(AdsCBPro item) {
    const std::lock_guard lock(queueLock_);
    executionQueue_.push_back(std::move(item));
  }

  bool empty() {
    const std::lock_guard lock(queueLock_);
    return executionQueue_.empty();
  }

  /// Takes out the first due item at or after `position`, which it moves past the items that must wait.
  std::optional<engine::Action> takeDue(std::size_t& position, std::int64_t now) {
    const std::lock_guard lock(queueLock_);
    while (position < executionQueue_.size() && !executionQueue_[position].isDue(now)) ++position;
    if (position >= executionQueue_.size()) return std::nullopt;
    const auto item = executionQueue_.begin() + static_cast<std::ptrdiff_t>(position);
    // Moved out before the erase destroys the item. Afterwards the same position names the
    // following item, so it is not advanced.
    engine::Action action = std::move(item->cb);
    executionQueue_.erase(item);
    return action;
  }

 private:
  std::mutex queueLock_;
  std::vector<AdsCBPro> executionQueue_;
  engine::Ref<AdsProcessCB> instance_;
};

Queue& queue() { return engine::perWorld<Queue>(); }

}  // namespace

AdsProcessCB& AdsProcessCB::Instance() {
  if (AdsProcessCB* instance = queue().instance()) return *instance;
  throw std::runtime_error(
      "AdsProcessCB could not find the AdsProcessCB object. Please ensure you have added the MainThreadExecutor Prefab "
      "to your scene.");
}

bool AdsProcessCB::Exists() { return queue().instance() != nullptr; }

void AdsProcessCB::Post(engine::Action action, float delaySeconds) {
  if (!Exists()) return engine::logWarning("didaz: a callback found no AdsProcessCB and was dropped");
  queue().add({std::move(action), delaySeconds});
}

void AdsProcessCB::Enqueue(engine::Action action, float delaySeconds) {
  queue().add({std::move(action), delaySeconds});
}

void AdsProcessCB::onCreate() { queue().offer(*this); }

void AdsProcessCB::onFrame() {
  if (queue().empty()) return;
  // Read once per pass, so an action that adds itself again with a delay waits for a later pass
  // and cannot keep this one going.
  const std::int64_t tcurr = ad_clock::steadyMillis();
  // Items found waiting are not looked at again in this pass. With delays of 5 s, 0 and 0, the
  // position moves to 1 and stays there while the second and third run.
  std::size_t position = 0;
  while (const auto action = queue().takeDue(position, tcurr)) engine::guarded(*action);
}

}  // namespace zuvizi::sdk
