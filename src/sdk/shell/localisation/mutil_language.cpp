/*
 * Hands out label texts in the wanted letter case and rewrites the registered labels when the
 * language is set. A text goes from getStringWithKeyNormal through capitalised, which works on
 * whole Unicode letters. Labels enter and leave listTxt by themselves, and setLang walks that list
 * after storing the choice.
 */
#include "sdk/shell/localisation/mutil_language.hpp"

#include <locale.h>
#include <wctype.h>

#include "engine/engine.hpp"
#include "engine/utf8.hpp"
#include "sdk/shell/localisation/text_mutil.hpp"

namespace zuvizi::sdk {
namespace {

constexpr const char* kLanguageKey = "mem_set_lang";

/// Unicode's case rules, whatever locale the process runs in. Without them a letter keeps its case.
class UnicodeCase {
 public:
  // newlocale gives null when the system lacks this locale; upper and lower then return the letter
  // as it came.
  UnicodeCase() : rules_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {}
  ~UnicodeCase() {
    if (rules_) freelocale(rules_);
  }
  // A copy would free the same locale a second time.
  UnicodeCase(const UnicodeCase&) = delete;
  UnicodeCase& operator=(const UnicodeCase&) = delete;

  char32_t upper(char32_t letter) const { return rules_ ? towupper_l(letter, rules_) : letter; }
  char32_t lower(char32_t letter) const { return rules_ ? towlower_l(letter, rules_) : letter; }

 private:
  locale_t rules_;
};

/// A byte that is no UTF-8 comes back as the replacement character.
std::string capitalised(const std::string& text, StateCapText rule) {
  using enum StateCapText;
  if (rule == None) return text;
  const UnicodeCase cases;
  // Case is changed per code point, not per byte, so that a letter of several UTF-8 bytes is
  // changed as a whole.
  std::u32string letters = engine::decodeUtf8(text);
  for (char32_t& letter : letters) {
    const bool first = &letter == letters.data();
    // From "hELLO wORLD", FirstCap makes "HELLO wORLD" and touches nothing after the first letter,
    // while FirstCapOnly makes "Hello world".
    if (rule == AllCap || (first && (rule == FirstCap || rule == FirstCapOnly))) {
      letter = cases.upper(letter);
    } else if (rule == AllLow || rule == FirstCapOnly) {
      letter = cases.lower(letter);
    }
  }
  return engine::encodeUtf8(letters);
}

}  // namespace

MutilLanguage& MutilLanguage::Instance() { return engine::perWorld<MutilLanguage>(); }

void MutilLanguage::initRes() { engine::log("didaz: mutil lang initRes 0"); }

void MutilLanguage::reInitRes() { engine::log("didaz: mutil lang reInitRes 0"); }

void MutilLanguage::setLang(const std::string& lang) {
  engine::prefs().setString(kLanguageKey, lang);
  initRes();
  for (const auto& label : listTxt) {
    // An entry can outlive its label, hence the test.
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
  // A default of kKeepText passes through the lookup unchanged, so setText still recognises it and
  // leaves the label alone.
  setText(textui, getStringWithKeyNormal(key, defaulttxt));
}

}  // namespace zuvizi::sdk
