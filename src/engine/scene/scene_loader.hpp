#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/scene/scenes.hpp"
#include "engine/scene/stage.hpp"

namespace engine {

class SceneLoader {
 public:
  std::map<int, SceneRecipe> recipes;
  int activeIndex = -1;

  std::shared_ptr<SceneLoad> begin(int index);
  /// Builds one step more, or activates the built scene if it may.
  void step();

 private:
  struct Load {
    int index;
    Scene steps;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    std::size_t stepsDone = 0;
    Stage::Batch objects;
  };

  std::optional<Load> load_;
};

}  // namespace engine
