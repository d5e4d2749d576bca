#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/scene/object.hpp"

namespace game {

/// Puts the long chair in the place of the single chairs.
class upgradeBaseDeco : public engine::Component {
 public:
  engine::Ref<engine::Object> longchair;
  std::vector<engine::Ref<engine::Object>> chair;

  void onEnable() override { start(replaceChairs()); }

 private:
  engine::Routine replaceChairs();
};

/// Shows one item of a set, and keeps to it until its object has been switched off for a moment.
class Decorate : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> items;
  int id = 0;
  bool isInit = false, isAnim = true;

  /// Items count from 1; any other number shows none.
  void SetEnable(int number);

  void onDisable() override;
};

/// Gives its object's sprite renderer one of the backgrounds, at random.
class BacgroundChanger : public engine::Component {
 public:
  std::vector<engine::SpritePtr> listBackground;

  void onStart() override;
};

}  // namespace game
