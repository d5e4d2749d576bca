#include "game/ranking/enter_name.hpp"

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/ui_manager.hpp"
#include "net/api/leaderboard_requests.hpp"
#include "platform/json.hpp"
#include "sdk/ads/core/ads_native_wrapper.hpp"

namespace game {
namespace {

using zuvizi::sdk::AdsNativeSwitcher;

constexpr float kCheckSeconds = 3;
constexpr float kWheelDegreesPerFrame = 5;

/// A JSON list of the names that the server has given this player, also those that it gave after the player had left
/// the panel: the server keeps them, so they must be the player's when asked for again.
constexpr engine::Stored<std::string> kApprovedNames{"ApprovedNames"};

/// None when what is stored is no list, which is told once, and gives way to the list that the next approval writes.
platform::Json approvedNames() {
  const std::string text = kApprovedNames();
  if (text.empty()) return platform::Json::array();
  platform::Json names = platform::parseJson(text);
  if (names.is_array()) return names;
  engine::prefs().reportUnreadable(kApprovedNames.key, "a list of names");
  return platform::Json::array();
}

bool wasApproved(const std::string& name) { return std::ranges::count(approvedNames(), platform::Json(name)) > 0; }

void keepApproval(const std::string& name) {
  if (wasApproved(name)) return;
  platform::Json names = approvedNames();
  names.push_back(name);
  kApprovedNames.set(platform::dumpJson(names));
}

}  // namespace

void EnterName::onStart() {
  NameField->onSubmit = owned(&EnterName::ClickEnterName);
  for (const auto& button : {btn_Oke, btn_Close}) button->onClick(owned(&EnterName::ClickEnterName));
  object().require<AdsNativeSwitcher>().ShowNativeAd();
}

void EnterName::onDisable() {
  if (AdsLoading) AdsLoading->hide();
}

void EnterName::ClickEnterName() {
  if (check_.running()) return;
  NoConnection->hide();
  if (NameField->text().empty()) {
    engine::logError("name cant not be null");
    NameEmpty->show();
    return object().hide();
  }
  PrefsUtils::PlayerName.set(NameField->text());
  if (!UIManager::Instance->conection()) {
    NoConnection->show();
    return engine::log("disconnected");
  }
  engine::log("connected");
  PushName();
}

void EnterName::PushName() {
  Login.reset();
  check_ = start(awaitVerdict());
  const int thisTry = ++tries_;
  const std::string name = PrefsUtils::PlayerName();
  if (wasApproved(name)) {
    Login = Myapi::Login{.status = Myapi::Login::kAccepted};
    return LoadingName();
  }
  const auto hear = [this, thisTry, name](const Myapi::PlayerLogin::Reply& reply) {
    // Kept even when nobody waits for it any more, since the server has given the name away.
    if (reply && reply->status == Myapi::Login::kAccepted) keepApproval(name);
    if (thisTry != tries_ || !check_.running()) return;
    Login = reply;
    LoadingName();
  };
  Myapi::PlayerLogin::Instance().checkLogin(name, owned(hear));
}

engine::Routine EnterName::awaitVerdict() {
  co_await engine::seconds(kCheckSeconds);
  AdsLoading->hide();
  CheckName();
}

void EnterName::CheckName() {
  if (!Login) return NoConnection->show();
  object().hide();
  if (Login->status != Myapi::Login::kAccepted) {
    engine::log("name already exist");
    return NameExist->show();
  }
  engine::log("name oke");
  PrefsUtils::IsEnterName.set(false);
  PrefsUtils::PlayerID.set(PrefsUtils::PlayerName());
  GameManager::Instance->IsWait = false;
  object().require<AdsNativeSwitcher>().HideNativeAd();
  OnCloseCallback();
}

void EnterNewName::OnClickBtnOke() {
  Entername->show();
  object().hide();
}

engine::Routine LoadingName::disableLater() {
  co_await engine::seconds(kCheckSeconds);
  Disable();
}

void LoadingName::onFrame() { wheel->rotate({0, 0, kWheelDegreesPerFrame}); }

}  // namespace game
