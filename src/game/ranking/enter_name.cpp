#include "game/ranking/enter_name.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/ui_manager.hpp"
#include "net/api/leaderboard_requests.hpp"
#include "sdk/ads/core/ads_native_wrapper.hpp"

namespace game {
namespace {

using zuvizi::sdk::AdsNativeSwitcher;

constexpr float kCheckSeconds = 3;
constexpr float kWheelDegreesPerFrame = 5;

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
  const auto hear = [this, thisTry = ++tries_](const Myapi::PlayerLogin::Reply& reply) {
    if (thisTry != tries_ || !check_.running()) return;
    Login = reply;
    LoadingName();
  };
  Myapi::PlayerLogin::Instance().checkLogin(PrefsUtils::PlayerName(), owned(hear));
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
