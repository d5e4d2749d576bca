#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/widget.hpp"

namespace engine::ui {

/// The root of widgets, which it draws in the order of the tree. It covers the screen, in units chosen so that
/// `kDesignSize` just fits: one side may be longer. It can stand anywhere in the tree and takes no transform from
/// there.
class Canvas : public Widget {
 public:
  static inline const Vec2 kDesignSize{720, 1280};

  /// The running ones, in the order in which they are drawn.
  static std::vector<Canvas*> all();
  static float pixelsPerUnit();
  static Vec2 screenSize();

  /// In one order with the cameras, which come first in a tie.
  explicit Canvas(int order = 100) { sortingOrder = order; }

  /// A pinned canvas is a sign in the world: it has its own `size`, its centre follows its object as `camera` sees it
  /// (the main one if that is empty), and it is hidden while that camera is off.
  bool pinned = false;
  Ref<Camera> camera;

  /// Where its centre is; nothing while it is hidden.
  std::optional<Vec2> screenOrigin() const;
  bool isCanvas() const override { return true; }

  void onEnable() override;
  void onDisable() override;
};

/// A new object with a canvas over the whole screen.
Canvas& addCanvas(Object* parent, std::string name, int order);

/// Keeps its widget on the part of the screen that no notch or bar covers. The parent should fill the screen.
class SafeArea : public Component {
 public:
  void onEnable() override { onFrame(); }
  void onFrame() override;
};

/// A window on the meshes below it, which are seen straight on, in canvas units, under a fixed light.
class Thumbnail : public Widget {
 public:
  void drawSolid(Painter& painter, const Mat4& world) const override;
};

}  // namespace engine::ui
