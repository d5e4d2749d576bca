#pragma once

#include <string>

#include "engine/ui/label.hpp"

namespace engine::ui {

/// Makes its object's widget a line to type in. It takes the keyboard when it is enabled or tapped.
class TextField : public Component {
 public:
  /// The one that has the keyboard.
  static TextField* focused();

  Ref<Label> label;
  Ref<Object> placeholder;  ///< Shown while it is empty. A label here lies over the same box as `label`.
  /// A child of the label, kept after the text in reading order, or in front of an empty one's hint. While the field
  /// has the keyboard, the label shows where the text ends even when it is too long.
  Ref<Widget> caret;
  int maxLength = 24;  ///< In characters.
  Action onChange, onSubmit;

  const std::string& text() const { return text_; }
  /// Control characters, and what is too much, are dropped.
  void setText(std::string_view text);
  void eraseLast();
  void focus();

  void onAttach() override;
  void onEnable() override;
  void onFrame() override;
  void onDisable() override;

 private:
  std::string text_;
};

}  // namespace engine::ui
