#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/ui/label.hpp"

namespace zuvizi::sdk {

class TextMutil;

enum class StateCapText { None, FirstCap, FirstCapOnly, AllCap, AllLow };
enum class FormatText { None, F_String, F_Int, F_Float };

/// The shape of one language's strings.
struct ItemStringCountry {
  std::string key, value;
};
struct ListStringCountry {
  std::vector<ItemStringCountry> list;
};

/// Keeps the labels that can be localised. The game has no string tables, so every text is the default that it is
/// asked with.
class MutilLanguage {
 public:
  /// A default text that stands for "leave the label alone".
  static constexpr std::string_view kKeepText = "0d0o";

  static MutilLanguage& Instance();

  std::vector<engine::Ref<TextMutil>> listTxt;
  bool isChangeFont = false;  ///< Labels switch to the shell's replacement font.
  std::string languageCode4mutil;

  void initRes();
  void reInitRes();
  /// Stores the choice and writes every label again.
  void setLang(const std::string& lang);

  std::string getStringWithKey(const std::string& key, StateCapText stateCap, FormatText stateFormat,
                               const std::any& obFormat, const std::string& defaulttxt) const;
  std::string getStringWithKeyNormal(const std::string& /*key*/, const std::string& defaulttxt) const {
    return defaulttxt;
  }
  void setText(engine::ui::Label* textui, const std::string& defaulttxt) const;
  void setTextWithKey(engine::ui::Label* textui, const std::string& key, const std::string& defaulttxt) const;
};

}  // namespace zuvizi::sdk
