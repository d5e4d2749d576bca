/*
 * Owns the state of the one running world and drives its frames. The free functions reach that
 * state through `current`, which is set while a world exists. Services such as the stage, the
 * scheduler and the mixer live in slots, are made at first use and are torn down in reverse order
 * after the objects. World::frame calls them in a fixed order that decides what later steps of the
 * same frame can see.
 */
#include "engine/scene/world.hpp"

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/audio/mixer.hpp"
#include "engine/scene/input_state.hpp"
#include "engine/scene/random.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "platform/fatal_error.hpp"
#include "platform/log.hpp"

namespace engine {
namespace {

// After a stall the game slows down; it does not leap.
constexpr float kLongestFrame = 0.25f;
// Slot numbers are handed out once per type for the whole process, so this bounds the number of
// types used with perWorld; `at` throws beyond it.
constexpr std::size_t kSlotCount = 256;

}  // namespace

struct World::State {
  World& world;
  platform::Host& host;
  RandomStream random, cosmetic;

  float timeScale = 1, delta = 0, unscaledDelta = 0;
  double now = 0, unscaledNow = 0;
  std::uint64_t frame = 0;
  bool paused = false;
  int errors = 0;

  std::vector<Action> posted;

  std::array<std::atomic<void*>, kSlotCount> slots{};
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> slotOwners;
  // Recursive, because making one service may ask for another on the same thread.
  std::recursive_mutex slotMutex;
};

namespace {

std::atomic<World::State*> current = nullptr;
/// Guards `posted`, and keeps the world from ending under a thread that posts.
std::mutex postMutex;

World::State& state() {
  World::State* found = current;
  if (!found) throw std::logic_error("there is no world");
  return *found;
}

void advanceTime(float realSeconds) {
  World::State& time = state();
  ++time.frame;
  // A stall of 1 second counts as 0.25, and at a time scale of 2 the scaled delta is then 0.5.
  // Negative input counts as 0.
  time.unscaledDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
  time.delta = time.unscaledDelta * time.timeScale;
  time.unscaledNow += time.unscaledDelta;
  time.now += time.delta;
}

// The list is swapped out and the lock released before anything runs, so an action may post again
// without a deadlock; that one runs in the next frame.
void runPosted() {
  std::vector<Action> actions;
  {
    const std::lock_guard lock(postMutex);
    actions.swap(state().posted);
  }
  for (const Action& action : actions) guarded([&] { action(); });
}

}  // namespace

World::World(platform::Host& host, const WorldOptions& options)
    : state_(new State{*this, host, RandomStream(options.seed), RandomStream(~options.seed)}) {
  if (current) throw std::logic_error("there is a world already");
  // Must come before the first perWorld call, which looks the state up through this pointer.
  current = state_.get();
  platform::setLogThreshold(platform::LogLevel::Info);
  perWorld<Mixer>().useSoundCard = options.audio;
  setDisplay(options.display);
}

World::~World() {
  perWorld<Stage>().destroyEverything();
  // Last made, first destroyed: a service that another one asked for while being made was finished
  // earlier, so it outlives its user. The slot is emptied before its owner is released.
  while (!state_->slotOwners.empty()) {
    const auto [slot, owner] = std::move(state_->slotOwners.back());
    state_->slotOwners.pop_back();
    state_->slots[slot] = nullptr;
  }
  const std::lock_guard lock(postMutex);
  current = nullptr;
}

void World::send(const platform::InputEvent& event) { perWorld<InputState>().queue.push_back(event); }

void World::setDisplay(const platform::Display& display) { perWorld<InputState>().display = display; }

// Starts run three times, so that what the loader, the posted actions and input, or the frame
// hooks and tasks bring in is started before the next group of hooks. Sweeping waits until the
// late hooks are done, as the lists they walk hold raw pointers.
void World::frame(float realSeconds) {
  Stage& stage = perWorld<Stage>();
  advanceTime(realSeconds);
  perWorld<SceneLoader>().step();
  stage.runStarts();

  runPosted();
  guarded([this] { state_->host.http.poll(); });
  perWorld<InputState>().beginFrame();
  stage.runStarts();

  stage.runFrame();
  perWorld<Scheduler>().step();
  stage.runStarts();
  stage.runLateFrame();

  stage.sweep();
  perWorld<Mixer>().update();
  state_->host.prefs.commit();
}

void World::setPaused(bool paused) {
  if (std::exchange(state_->paused, paused) == paused) return;
  if (paused) perWorld<InputState>().releaseAll();
  perWorld<Mixer>().setPaused(paused);
  perWorld<Stage>().broadcast([paused](Component& component) { component.onPause(paused); });
  state_->host.prefs.commit();
}

// The commit comes last, so that it includes what the quit and destroy hooks have stored.
void World::quit() {
  perWorld<Stage>().broadcast([](Component& component) { component.onQuit(); });
  perWorld<Stage>().destroyEverything();
  state_->host.prefs.commit();
}

int World::errorCount() const { return state_->errors; }

int World::objectCount() const { return perWorld<Stage>().objectCount(); }

World& world() { return state().world; }

platform::Host& host() { return state().host; }

void postToMainThread(Action action) {
  const std::lock_guard lock(postMutex);
  // Checked under the lock that the destructor takes, so the world cannot end between the test and
  // the push.
  if (current) state().posted.push_back(std::move(action));
}

void guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::FatalError&) {
    throw;
  } catch (const std::exception& error) {
    ++state().errors;
    platform::log(platform::LogLevel::Exception, error.what());
  }
}

std::size_t detail::newWorldSlot() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void* detail::worldSlot(std::size_t slot, std::shared_ptr<void> (*make)()) {
  World::State& owner = state();
  if (void* made = owner.slots.at(slot)) return made;
  const std::lock_guard lock(owner.slotMutex);
  // Looked up again, as another thread may have filled the slot while this one waited. If `make`
  // throws, the slot stays empty and a later call tries again.
  if (!owner.slots[slot]) {
    const std::shared_ptr<void> made = make();
    owner.slotOwners.emplace_back(slot, made);
    owner.slots[slot] = made.get();
  }
  return owner.slots[slot];
}

float Time::delta() { return state().delta; }
float Time::unscaledDelta() { return state().unscaledDelta; }
double Time::now() { return state().now; }
double Time::unscaledNow() { return state().unscaledNow; }
std::uint64_t Time::frame() { return state().frame; }
float Time::scale() { return state().timeScale; }
// A negative scale becomes 0, which halts scaled time while unscaled time goes on.
void Time::setScale(float scale) { state().timeScale = std::max(scale, 0.f); }

RandomStream& Random::stream() { return state().random; }
RandomStream& Random::cosmetic() { return state().cosmetic; }

}  // namespace engine
