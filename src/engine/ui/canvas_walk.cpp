/*
 * Goes through the tree of a canvas, parent before child, and hands the visitor each object's
 * matrix, inherited tint and clip. `walk` and `walkAsShown` differ in where they start and in
 * which switched-off objects they leave out; both run through `descend`. It takes `Shown` by
 * value, so what one branch changes never reaches its siblings.
 */
#include "engine/ui/canvas_walk.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/input.hpp"

namespace engine::ui {
namespace {

constexpr float kSinkDepth = 4;
constexpr float kSinkShrink = 0.05f;
constexpr float kSinkShade = 0.1f;

// Shrinks about the centre of the widget, not its origin: the matrices work from last to first, so
// the centre goes to zero, is scaled, and comes back lowered. A `sink` of 1 gives 4 units down and
// 95% of the size. Children inherit both matrix and tint, so they sink along.
void press(Shown& shown, const Widget& widget) {
  const Vec3 center(widget.rect().center(), 0);
  shown.toPixels = glm::translate(shown.toPixels, center - kUp * (kSinkDepth * widget.sink));
  shown.toPixels = glm::translate(glm::scale(shown.toPixels, Vec3(1 - kSinkShrink * widget.sink)), -center);
  // `OutBack` overshoots, which takes `sink` below 0 on release; the shade then stays at none
  // instead of turning into a highlight.
  shown.tint = shaded(shown.tint, -kSinkShade * std::max(widget.sink, 0.f));
}

/// Whether a row of a long list lies so far outside its window that nothing hanging from it can show.
bool scrolledAway(const Shown& shown, const Widget& widget, const Rect& screen) {
  // With the clip still the whole screen there is no window to scroll out of, so nothing is
  // dropped.
  if (shown.clip == screen) return false;
  const Rect bounds = boundsOf(widget.rect(), shown.toPixels);
  // The bounds grow by their own size on each side, to allow for children that stick out: a row
  // from 100 to 200 is tested as 0 to 300. An empty rectangle says nothing about its children, so
  // it is never dropped.
  return !bounds.empty() &&
         Rect::between(bounds.low() - bounds.size(), bounds.high() + bounds.size()).clippedTo(shown.clip).empty();
}

/// `soon` goes by what is switched on itself, as though the part walked were shown.
void descend(Shown shown, Pressing pressing, const Rect& screen, const std::function<void(const Shown&)>& visitor,
             bool soon = false) {
  const Widget* widget = shown.object->widget();
  if (widget) {
    shown.tint *= widget->groupTint * Color(1, 1, 1, std::min(widget->alpha, 1.f));
    if (shown.tint.a <= 0 || scrolledAway(shown, *widget, screen)) return;
    if (pressing == Pressing::Shown && widget->sink != 0) press(shown, *widget);
  }
  visitor(shown);
  // Comes after the visit, so a widget that clips is itself cut only by those above it.
  if (widget && widget->clips) shown.clip = shown.clip.clippedTo(boundsOf(widget->rect(), shown.toPixels));
  if (shown.clip.empty()) return;
  for (const auto& child : shown.object->ownedChildren()) {
    // A nested canvas is left to its own walk, as `Canvas::all` lists it separately while it runs.
    if (!(soon ? child->activeSelf() : child->activeInHierarchy()) || (child->widget() && child->widget()->isCanvas())) {
      continue;
    }
    descend({child.get(), shown.toPixels * child->localMatrix(), shown.tint, shown.clip}, pressing, screen, visitor,
            soon);
  }
}

}  // namespace

void walk(const Canvas& canvas, Pressing pressing, const std::function<void(const Shown&)>& visitor) {
  const Rect screen = Rect::between(Vec2(0), Screen::size());
  if (const auto toPixels = canvasToPixels(canvas)) {
    descend({&canvas.object(), *toPixels, kWhite, screen}, pressing, screen, visitor);
  }
}

void walkAsShown(const Object& object, const Mat4& toPixels, const std::function<void(const Shown&)>& visitor) {
  const Rect screen = Rect::between(Vec2(0), Screen::size());
  descend({&object, toPixels, kWhite, screen}, Pressing::Ignored, screen, visitor, true);
}

std::optional<Mat4> canvasToPixels(const Canvas& canvas) {
  const std::optional<Vec2> origin = canvas.screenOrigin();
  if (!origin) return std::nullopt;
  return glm::scale(glm::translate(Mat4(1), Vec3(*origin, 0)), Vec3(Canvas::pixelsPerUnit()));
}

Rect boundsOf(const Rect& rect, const Mat4& matrix) {
  const Vec2 center = transformPoint(matrix, Vec3(rect.center(), 0));
  // Half the box around the turned rectangle: 100 by 20, turned by 90 degrees, reaches 10 across
  // and 50 up.
  const Vec2 reach = (glm::abs(Vec2(matrix[0])) * rect.width + glm::abs(Vec2(matrix[1])) * rect.height) / 2.f;
  return Rect::between(center - reach, center + reach);
}

}  // namespace engine::ui
