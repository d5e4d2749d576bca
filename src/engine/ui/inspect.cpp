/*
 * Finds what can be tapped and read by walking the running canvases in drawing order. `TapMap`
 * records the areas that take taps once, and the searches for controls and for the way back then
 * probe that record, so whatever covers a button counts against it.
 */
#include "engine/ui/inspect.hpp"

#include <algorithm>
#include <optional>

#include "engine/scene/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/text_field.hpp"

namespace engine::ui {
namespace {

void forEachWidget(const std::function<void(Widget&, const Shown&)>& visitor) {
  for (const Canvas* canvas : Canvas::all()) {
    // The sinking is ignored, so a held button does not shrink away from a finger at its edge.
    walk(*canvas, Pressing::Ignored, [&](const Shown& shown) {
      Widget* widget = shown.object->widget();
      // A disabled widget is passed over here, but the walk still goes on to its children.
      if (widget && widget->enabled()) visitor(*widget, shown);
    });
  }
}

bool isControl(const Object& object) {
  const Button* button = object.get<Button>();
  const TextField* field = object.get<TextField>();
  return (button && button->running()) || (field && field->running());
}

/// A point at which a tap reaches the target, if one does.
std::optional<Vec2> reachingPixel(const TapMap& map, const TapMap::Target& target) {
  // Shares of the area, centre first, so that a partly covered target can still be found. One
  // covered at all six points counts as out of reach, even if it shows elsewhere.
  const Vec2 kTries[] = {{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.03f, 0.5f}};
  for (const Vec2 share : kTries) {
    const Vec2 pixel = glm::round(target.area.low() + target.area.size() * share);
    if (map.at(pixel) == target.widget) return pixel;
  }
  return std::nullopt;
}

}  // namespace

TapMap::TapMap() {
  forEachWidget([&](Widget& widget, const Shown& shown) {
    if (widget.blocksTaps) targets.push_back({&widget, boundsOf(widget.rect(), shown.toPixels).clippedTo(shown.clip)});
  });
}

Widget* TapMap::at(Vec2 pixel) const {
  // Backwards, because what is drawn last lies on top.
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    if (target->area.contains(pixel)) return target->widget;
  }
  return nullptr;
}

std::vector<Control> reachableControls() {
  const TapMap map;
  std::vector<Control> controls;
  for (const TapMap::Target& target : map.targets) {
    // Other widgets that block taps are skipped only as results; they stay in the map, where they
    // hide the controls beneath them.
    if (!isControl(target.widget->object())) continue;
    if (const auto pixel = reachingPixel(map, target))
      controls.push_back({target.widget->object().name, *pixel, target.area});
  }
  return controls;
}

Button* reachableWayBack() {
  const auto givesWay = [](const Button& button) {
    return std::ranges::any_of(button.givesWayTo,
                               [](const Ref<Object>& dialog) { return dialog && dialog->activeInHierarchy(); });
  };
  const TapMap map;
  for (auto target = map.targets.rbegin(); target != map.targets.rend(); ++target) {
    Button* button = target->widget->object().get<Button>();
    // A button that gives way does not end the search: one further down may still be returned if a
    // tap reaches it.
    if (!button || !button->wayBack || !button->running() || givesWay(*button)) continue;
    if (reachingPixel(map, *target)) return button;
  }
  return nullptr;
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  forEachWidget([&](Widget& widget, const Shown& shown) {
    const Rect bounds = boundsOf(widget.rect(), shown.toPixels);
    const Rect seen = bounds.clippedTo(shown.clip);
    // Drops the texts gathered so far, which lie beneath this widget; later ones are drawn over it
    // and stay. The spare pixel allows for rounding in the bounds.
    if (widget.blocksTaps && seen.width > Screen::size().x - 1 && seen.height > Screen::size().y - 1) texts.clear();
    const auto* label = dynamic_cast<const Label*>(&widget);
    // A label whose rectangle has no area is judged by its centre instead.
    if (label && !label->text.empty() && (!seen.empty() || shown.clip.contains(bounds.center()))) {
      texts.push_back(label->text);
    }
  });
  return texts;
}

}  // namespace engine::ui
