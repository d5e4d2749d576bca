#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

// The step between the splash and the game: a language popup, an age popup or both, each once for an install. The
// choices are not stored.
namespace zuvizi::sdk {

/// Whether the remote setting asks for either popup.
bool isLanguageAgeStepOn();
/// Opens the popup that is due, or ends the step.
void beginLanguageAgeStep();

class WrapperChoiseLang : public engine::Component {
 public:
  static constexpr const char* kResource = "Popup/UIChooseLanguage";
  static constexpr const char* kNativePlacement = "nt_chose_langage";

  engine::Ref<engine::ui::Button> btClose;

  /// Leads on to the age popup, when that is asked for.
  void onClose();

  void onStart() override;

 private:
  bool isCallAction = false;
};

/// The list on the language popup.
class ChooseLanguageCtr : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> DoneBtn;
  std::vector<engine::SpritePtr> sprites;
};

class WrapperChoiseAge : public engine::Component {
 public:
  static constexpr const char* kResource = "Popup/UIChooseAge";

  engine::Ref<engine::ui::Button> btClose;
  int TimeAutoClose = -1;  ///< Above 5, it closes by itself after so many seconds.

  void onClose();

  void onStart() override;

 private:
  bool isCallAction = false;
};

/// The picker on the age popup. It shows no age until it is first tapped.
class ChooseAgeCtr : public engine::Component {
 public:
  engine::Ref<engine::ui::Label> Agetxt;
  engine::Ref<engine::ui::Button> LeftBtn, RightBtn, ConfirmBtn;
  int minValue = 1, maxValue = 99;
  int currValue = 18;

  void PreClick() { step(-1); }
  void NextClick() { step(1); }

  void onStart() override;

 private:
  void step(int years);
};

}  // namespace zuvizi::sdk
