#pragma once

#include <optional>

#include "engine/event.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_field.hpp"
#include "net/api/records.hpp"

namespace game {

/// The panel on which the player chooses a name, which the leaderboard server must accept. A name that the server gave
/// this player at an earlier try, whose verdict the player did not wait for, is theirs without asking again.
class EnterName : public engine::Component {
 public:
  engine::Event<> OnCloseCallback;                     ///< A name has been accepted.
  engine::Ref<engine::ui::Button> btn_Oke, btn_Close;  ///< Both submit.
  engine::Ref<engine::ui::TextField> NameField;
  engine::Ref<engine::Object> NameExist, NameEmpty, NoConnection, AdsLoading;
  std::optional<Myapi::Login> Login;  ///< The reply to the present try.

  /// Ignored while a name is being checked.
  void ClickEnterName();
  void PushName();
  void CheckName();
  void LoadingName() { AdsLoading->show(); }

  void onStart() override;
  void onDisable() override;

 private:
  engine::Routine awaitVerdict();

  engine::TaskHandle check_;
  int tries_ = 0;
};

/// A message about the name, whose button leads back to the name panel.
class EnterNewName : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> BtnOke;
  engine::Ref<engine::Object> Entername;

  void OnClickBtnOke();

  void onStart() override { BtnOke->onClick(owned(&EnterNewName::OnClickBtnOke)); }
};

/// A spinner that switches itself off.
class LoadingName : public engine::Component {
 public:
  engine::Ref<engine::Object> wheel;

  void Disable() { object().hide(); }

  void onEnable() override { start(disableLater()); }
  void onFrame() override;

 private:
  engine::Routine disableLater();
};

}  // namespace game
