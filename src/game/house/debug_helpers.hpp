#pragma once

#include <optional>
#include <string_view>

#include "engine/render/camera.hpp"
#include "engine/scene/input.hpp"

namespace engine {
class SpriteRenderer;
namespace ui {
class Label;
}
}  // namespace engine

// Components to drop into a scene while working on it. The game places none of them.
namespace game {

/// Writes the smoothed frame time and rate over everything else.
class FPSController : public engine::Component {
 public:
  float xShow = 0, yShow = 0.5f;  ///< The label's top left corner, as shares of the screen from its top left.
  float deltaTime = 0;

  void onCreate() override;
  void onFrame() override;

 private:
  engine::Ref<engine::ui::Label> label_;
};

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<engine::Color> parseHtmlColor(std::string_view text);

/// Tints a sprite with the colour typed into the text field of its own object.
class test : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spr;

  void onFrame() override;
};

/// Moves a camera so that the plane through this object sticks to the fingers.
class testDrag : public engine::Component {
 public:
  struct Surface {
    engine::Vec3 normal{0};
    float distance = 0;  ///< From the plane to the origin, along the normal.
  };

  engine::Ref<engine::Camera> Camera;
  bool Rotate = false;
  Surface Plane;

  void onCreate() override;
  void onFrame() override;

 private:
  std::optional<engine::Vec3> pointUnder(engine::Vec2 pixel) const;
  void pan(const engine::Touch& touch);
  void pinch(const engine::Touch& first, const engine::Touch& second);
};

class TouchItem : public engine::Component {
 public:
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::Object> PopupInfoTable, mon, Mon;
};

}  // namespace game
