#include "sdk/shell/localisation/mutil_language.hpp"

#include <cwctype>

#include "engine/engine.hpp"
#include "sdk/shell/localisation/text_mutil.hpp"

namespace zuvizi::sdk {
namespace {

constexpr const char* kLanguageKey = "mem_set_lang";

/// Throws for a text that is no UTF-8.
std::string capitalised(const std::string& text, StateCapText rule) {
  using enum StateCapText;
  if (rule == None) return text;
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);

  // A path is the standard library's one way between the encodings that is not deprecated.
  std::u32string letters = std::filesystem::path(text).u32string();
  for (char32_t& letter : letters) {
    const bool first = &letter == letters.data();
    if (rule == AllCap || (first && (rule == FirstCap || rule == FirstCapOnly))) {
      letter = unicode ? towupper_l(letter, unicode) : std::towupper(letter);
    } else if (rule == AllLow || rule == FirstCapOnly) {
      letter = unicode ? towlower_l(letter, unicode) : std::towlower(letter);
    }
  }
  return std::filesystem::path(letters).string();
}

}  // namespace

MutilLanguage& MutilLanguage::Instance() { return engine::perWorld<MutilLanguage>(); }

void MutilLanguage::initRes() { engine::log("didaz: mutil lang initRes 0"); }

void MutilLanguage::reInitRes() { engine::log("didaz: mutil lang reInitRes 0"); }

void MutilLanguage::setLang(const std::string& lang) {
  engine::prefs().setString(kLanguageKey, lang);
  initRes();
  for (const auto& label : listTxt) {
    if (label) label->setText();
  }
}

std::string MutilLanguage::getStringWithKey(const std::string& key, StateCapText stateCap, FormatText /*stateFormat*/,
                                            const std::any& /*obFormat*/, const std::string& defaulttxt) const {
  return capitalised(getStringWithKeyNormal(key, defaulttxt), stateCap);
}

void MutilLanguage::setText(engine::ui::Label* textui, const std::string& defaulttxt) const {
  if (textui && defaulttxt != kKeepText) textui->text = defaulttxt;
}

void MutilLanguage::setTextWithKey(engine::ui::Label* textui, const std::string& key,
                                   const std::string& defaulttxt) const {
  setText(textui, getStringWithKeyNormal(key, defaulttxt));
}

}  // namespace zuvizi::sdk
