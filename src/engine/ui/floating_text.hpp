#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/label.hpp"

namespace engine::ui {

/// Sends texts up from its object's place in the world, to pop, rise and fade.
class FloatingText : public Component {
 public:
  Ref<Camera> camera;  ///< Empty: the main one.
  int canvasOrder = 90;
  float unitsPerSize = 1;  ///< Turns the size that callers give into canvas units.
  float rise = 110;
  float seconds = 1.3f;

  void show(std::string text, Color color, float size);

  void onDisable() override;

 private:
  std::vector<Ref<Object>> shown_;
};

}  // namespace engine::ui
