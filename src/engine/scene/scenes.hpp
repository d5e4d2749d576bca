#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A scene is the steps that build it. A background load runs one step a frame, so each should be short. No object of
/// the scene wakes before all of it is built.
using Scene = std::vector<std::function<void()>>;

/// Makes the steps afresh at each load, so that they can share what they wire together.
using SceneRecipe = std::function<Scene()>;

struct SceneLoad {
  bool allowActivation = true;  ///< While false, the built scene waits and the old one goes on.
  float progress = 0;           ///< 0.9 when built, 1 when active.
  bool isDone = false;
};

void registerScene(int index, SceneRecipe recipe);

/// Replaces, at once, all objects but those kept across scenes. Not for use inside a frame.
void loadScene(int index);
/// The same over the following frames. While a load runs, asking again gives that load.
std::shared_ptr<SceneLoad> loadSceneInBackground(int index);
/// -1 before the first.
int activeSceneIndex();

}  // namespace engine
