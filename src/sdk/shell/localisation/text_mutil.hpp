#pragma once

#include "sdk/shell/localisation/mutil_language.hpp"

namespace zuvizi::sdk {

/// Only `Text_UI` labels are written.
enum class TypeText { Text_UI, Text_Rich_ui, Text_Rich, Text_UI_Label };

/// Localises the label of its object. What the label shows is the default text of its key.
class TextMutil : public engine::Component {
 public:
  std::string key;  ///< Empty leaves the label alone.
  TypeText typeText = TypeText::Text_UI;
  StateCapText stateCap = StateCapText::None;
  FormatText stateFormat = FormatText::None;
  std::string objectFormat;
  bool isView = false;
  bool setOnStart = true, setOnAwake = false;
  bool isChangeFont = true;  ///< Until it has taken the replacement font.

  void Initialized(bool isSetStart, bool isSetAwake);
  /// False with no key, or when the text could not be written.
  bool setText();
  bool setText(std::string newKey);
  void changeFont();

  void onCreate() override;
  void onEnable() override { isView = true; }
  void onStart() override;
  void onDisable() override { isView = false; }
  void onDestroy() override;

 private:
  void followFontSetting();
};

}  // namespace zuvizi::sdk
