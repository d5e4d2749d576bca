/*
 * Ties a label to the language and font settings: it writes its text on creation, on start or on
 * request, and is listed with MutilLanguage from start until destruction so that setLang can reach
 * it. Each write first applies the replacement font if that is switched on.
 */
#include "sdk/shell/localisation/text_mutil.hpp"

#include "engine/log.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {

using engine::ui::Label;

void TextMutil::onCreate() {
  if (setOnAwake) setText();
}

void TextMutil::onStart() {
  followFontSetting();
  if (setOnStart) setText();
  MutilLanguage::Instance().listTxt.emplace_back(this);
}

void TextMutil::onDestroy() {
  // Entries whose label is already gone are dropped along the way.
  std::erase_if(MutilLanguage::Instance().listTxt, [this](const auto& label) { return !label || label == this; });
}

void TextMutil::Initialized(bool isSetStart, bool isSetAwake) {
  setOnStart = isSetStart;
  setOnAwake = isSetAwake;
  followFontSetting();
}

bool TextMutil::setText(std::string newKey) {
  key = std::move(newKey);
  return setText();
}

bool TextMutil::setText() {
  if (key.empty()) return false;
  followFontSetting();
  // Other kinds count as success although nothing is written.
  if (typeText != TypeText::Text_UI) return true;
  Label* label = object().get<Label>();
  if (!label) {
    engine::log("didaz: ex=no label on {}", object().name);
    return false;
  }
  // The label's present text is the default, so a changed letter case becomes the starting text of
  // the next call.
  label->text = MutilLanguage::Instance().getStringWithKey(key, stateCap, stateFormat, objectFormat, label->text);
  return true;
}

void TextMutil::followFontSetting() {
  if (MutilLanguage::Instance().isChangeFont) changeFont();
}

void TextMutil::changeFont() {
  Label* label = object().get<Label>();
  // Without the shell there is no font setting to follow.
  if (!SDKManager::Instance || !std::exchange(isChangeFont, false) || typeText != TypeText::Text_UI || !label) return;
  label->style.bold = SDKManager::Instance->fontReplace == SDKManager::Font::Bold;
  label->style.size = std::trunc(SDKManager::Instance->fontSize * label->style.size);
}

}  // namespace zuvizi::sdk
