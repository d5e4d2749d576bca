#include "engine/ui/text_field.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "engine/utf8.hpp"

namespace engine::ui {
namespace {

struct Keyboard {
  Ref<TextField> owner;
};

}  // namespace

TextField* TextField::focused() { return perWorld<Keyboard>().owner.get(); }

void TextField::focus() {
  if (running()) perWorld<Keyboard>().owner = this;
}

void TextField::setText(std::string_view text) {
  std::u32string characters = decodeUtf8(text);
  std::erase_if(characters, [](char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); });
  std::string accepted = encodeUtf8(characters.substr(0, std::max(maxLength, 0)));
  if (accepted == text_) return;
  text_ = std::move(accepted);
  if (label) label->text = text_;
  onChange();
}

void TextField::eraseLast() {
  const std::u32string characters = decodeUtf8(text_);
  if (!characters.empty()) setText(encodeUtf8(characters.substr(0, characters.size() - 1)));
}

void TextField::onAttach() {
  if (!object().widget()) object().add<Widget>();
  object().widget()->blocksTaps = true;
}

void TextField::onEnable() { focus(); }

void TextField::onFrame() {
  const bool empty = text_.empty();
  const bool typing = focused() == this;
  if (placeholder) placeholder->setActive(empty);
  if (label) label->showsEnd = typing;
  if (!caret || !label) return;
  // At the end of no text, the caret would cut through the hint that is set there; it stands before its first letter.
  if (const Label* hint = empty && placeholder ? placeholder->get<Label>() : nullptr) {
    const float anchor = alignedShare(hint->style.align);
    caret->anchorMin.x = caret->anchorMax.x = anchor;
    caret->object().localPosition.x = -hint->textWidth() * anchor - 2 * caret->size.x;
  } else {
    // Where the next letter goes: after the last one read, which may read from the right.
    caret->anchorMin.x = caret->anchorMax.x = 0;
    caret->object().localPosition.x = label->caretPosition(caret->size.x);
  }
  caret->alpha = typing && std::fmod(Time::unscaledNow(), 1) < 0.6 ? 1 : 0;
}

void TextField::onDisable() {
  if (focused() == this) perWorld<Keyboard>().owner = nullptr;
}

}  // namespace engine::ui
