/*
 * Creates the shell's popups from their templates when they are first needed, keeps them for later
 * calls, and decides whether the connection and rating popups are due. The connection and rating
 * popups are placed beside PopupShowFirstAds, which must therefore exist with a parent; the update
 * popup goes on its own canvas.
 */
#include "engine/assets/resources.hpp"
#include "engine/engine.hpp"
#include "engine/ui/widget.hpp"
#include "sdk/shell/game_res.hpp"
#include "sdk/shell/popups/popup_no_connection_ctr.hpp"
#include "sdk/shell/popups/rate_popups.hpp"
#include "sdk/shell/popups/update_game_controller.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"
#include "sdk/shell/shell_keys.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kTabletScale = 0.9f;

engine::Object& fillWith(engine::Object& parent, std::string_view path) {
  engine::Object& popup = engine::instantiate(engine::findTemplate(path), &parent);
  popup.require<engine::ui::Widget>().place(engine::ui::stretch());
  return popup;
}

void showFitted(engine::Object& popup) {
  // Sets the scale outright instead of multiplying it, so a popup that is kept and shown again
  // does not shrink further.
  if (SdkUtil::isiPad()) popup.child(0).localScale = engine::Vec3(kTabletScale);
  popup.show();
}

}  // namespace

engine::Object& SDKManager::createPopup(std::string_view path) {
  engine::Object& popup = fillWith(*PopupShowFirstAds->parent(), path);
  // Takes over the sibling index of PopupShowFirstAds instead of staying where instantiate put it,
  // which settles its order among the siblings.
  popup.setSiblingIndex(PopupShowFirstAds->siblingIndex());
  return popup;
}

void SDKManager::onCloseLangAge(int /*flag*/) { CBFinishShowLanAge()(0); }

// Returns true when play may go on. Both counts must be below their limits for the check to be
// skipped: with limits of 10 and 50, session 3 at level 60 is still checked. A false result means
// that the popup has already been shown.
bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
  const bool earlyGame = ShellKeys::kSessionCount() < ShellKeys::kSessionsBeforeNetwork() &&
                         GameRes::LevelCommon() < ShellKeys::kLevelsBeforeNetwork();
  if (earlyGame || engine::host().device.isOnline()) return true;
  showPopupNotConnection(title, msg);
  return false;
}

void SDKManager::showPopupNotConnection(const std::string& title, const std::string& msg) {
  if (!PopupLoseConnection)
    PopupLoseConnection = createPopup(PopupNoConnectionCtr::kResource).get<PopupNoConnectionCtr>();
  showFitted(PopupLoseConnection->object());
  PopupLoseConnection->show(title, msg);
}

bool SDKManager::isShowRate(int level) const {
  // The commas around both texts make whole numbers match: in "4,22,41" level 2 is not found
  // inside 22, and 4 and 41 are found although the list has no outer commas.
  return fmt::format(",{},", ShellKeys::kRateLevels()).find(fmt::format(",{},", level)) != std::string::npos;
}

bool SDKManager::showRate() {
  engine::log("aaaaa showRate0");
  if (PopupRateCtl::isAnswered()) return false;
  engine::log("aaaaa showRate1");
  if (!ratePopControl) ratePopControl = createPopup(PopupRateCtl::kResource).get<PopupRateCtl>();
  showFitted(ratePopControl->object());
  return true;
}

void SDKManager::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                            const std::string& title, const std::string& des) {
  if (!updateGameController) {
    updateGameController = fillWith(*canvasUpdate, UpdateGameController::kResource).get<UpdateGameController>();
  }
  updateGameController->showUpdate(verup, status, gameid, link, title, des);
}

}  // namespace zuvizi::sdk
