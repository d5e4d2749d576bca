/*
 * Keeps a roster of the enabled canvases of each world, and works out their common scale and where
 * each has its centre. The walk in canvas_walk.cpp builds its matrices from these two.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/render/painter.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/world.hpp"

namespace engine::ui {

std::vector<Canvas*> Canvas::all() {
  std::vector<Canvas*> canvases = perWorld<Roster<Canvas>>().members;
  // Sorts a copy, so the roster keeps the order of joining, and that order settles ties.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  return canvases;
}

float Canvas::pixelsPerUnit() {
  const Vec2 fit = Screen::size() / kDesignSize;
  // The smaller ratio wins, so neither side is cut: 1080 by 2400 pixels give min(1.5, 1.875) =
  // 1.5, and `screenSize` is then 720 by 1600.
  return std::min(fit.x, fit.y);
}

Vec2 Canvas::screenSize() { return Screen::size() / pixelsPerUnit(); }

std::optional<Vec2> Canvas::screenOrigin() const {
  if (!pinned) return Screen::size() / 2.f;
  const Camera* eye = camera ? camera.get() : Camera::main();
  if (!eye || !eye->running()) return std::nullopt;
  const Vec3 point = eye->worldToScreen(object().position());
  // A point with no positive depth hides the sign.
  return point.z > 0 ? std::optional<Vec2>(point) : std::nullopt;
}

void Canvas::onEnable() { perWorld<Roster<Canvas>>().join(this); }

void Canvas::onDisable() { perWorld<Roster<Canvas>>().leave(this); }

Canvas& addCanvas(Object* parent, std::string name, int order) {
  return Object::create(std::move(name), parent).add<Canvas>(order);
}

void SafeArea::onFrame() {
  Widget* widget = object().widget();
  if (!widget) return;
  widget->anchorMin = Screen::safeArea().low() / Screen::size();
  widget->anchorMax = Screen::safeArea().high() / Screen::size();
}

void Thumbnail::drawSolid(Painter& painter, const Mat4& world) const { painter.forgetDepth(rect(), world); }

}  // namespace engine::ui
