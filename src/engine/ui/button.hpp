#pragma once

#include <vector>

#include "engine/ui/widget.hpp"

namespace engine::ui {

/// Makes its object's widget take taps. It sinks while it is held, and clicks when the finger lifts inside it.
/// Disabled, it still swallows the tap. Its name as a control is that of its object.
class Button : public Component {
 public:
  bool sinks = true;
  /// Its screen's way back or a popup's close: Escape presses it while it is the topmost such button that a finger
  /// could reach.
  bool wayBack = false;
  /// The dialogs of its screen that a way back stands over, so that a tap can still leave the screen from them. While
  /// one of them is shown, Escape passes it by and works the way out of what is on top of them, or nothing.
  std::vector<Ref<Object>> givesWayTo;

  /// Adds to what a click does.
  void onClick(Action action) { actions_.push_back(std::move(action)); }
  void clearClicks() { actions_.clear(); }
  /// As a tap would, if it is running.
  void click();

  Widget& widget() const { return *object().widget(); }
  void setPressed(bool pressed);

  void onAttach() override;
  void onDisable() override;

 private:
  std::vector<Action> actions_;
};

/// A new child that shows the sprite and takes taps.
Button& button(Object& parent, std::string name, std::string_view spritePath, const Placement& placement);

}  // namespace engine::ui
