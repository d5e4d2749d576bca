/*
 * Builds a scene by running its recipe's steps into a batch, then destroys the old scene and wakes
 * the new objects. loadScene() does this in one call, while begin() stores a load that step()
 * carries on bit by bit.
 */
#include "engine/scene/scene_loader.hpp"

#include "engine/render/ahead.hpp"
#include "engine/scene/world.hpp"

namespace engine {

std::shared_ptr<SceneLoad> SceneLoader::begin(int index) {
  // A load under way wins, even if another index is asked for. An unregistered index throws from
  // at().
  if (!load_) load_ = Load{index, recipes.at(index)()};
  return load_->status;
}

void SceneLoader::step() {
  if (!load_) return;
  Stage& stage = perWorld<Stage>();
  if (load_->stepsDone < load_->steps.size()) {
    guarded([&] { stage.collect(load_->objects, load_->steps[load_->stepsDone]); });
    // With 4 steps, progress is 0.45 after the second.
    load_->status->progress = 0.9f * float(++load_->stepsDone) / float(load_->steps.size());
    // While it waits to be activated, the pictures of what it will show are made.
    if (load_->stepsDone == load_->steps.size()) {
      for (const Ref<Object>& object : load_->objects) {
        if (object && !object->parent() && object->activeSelf()) prepareToShow(*object);
      }
    }
  } else if (load_->status->allowActivation) {
    // Emptied first, so that a hook run below can begin another load without its being lost.
    const Load finished = *std::exchange(load_, std::nullopt);
    stage.destroyScene();
    activeIndex = finished.index;
    finished.status->progress = 1;
    // The status is set before the wake, so the new scene's hooks already see the load as done.
    finished.status->isDone = true;
    stage.wake(finished.objects);
  }
}

void registerScene(int index, SceneRecipe recipe) { perWorld<SceneLoader>().recipes[index] = std::move(recipe); }

void loadScene(int index) {
  SceneLoader& loader = perWorld<SceneLoader>();
  Stage& stage = perWorld<Stage>();
  Stage::Batch objects;
  for (const auto& step : loader.recipes.at(index)()) stage.collect(objects, step);
  stage.destroyScene();
  loader.activeIndex = index;
  stage.wake(objects);
}

std::shared_ptr<SceneLoad> loadSceneInBackground(int index) { return perWorld<SceneLoader>().begin(index); }

int activeSceneIndex() { return perWorld<SceneLoader>().activeIndex; }

}  // namespace engine
