/*
 * Shows the update prompt for a newer version and sends the player to a link or to the store.
 * showUpdate() keeps the status, game id and link, which onClickUpdate() needs later.
 */
#include "sdk/shell/popups/update_game_controller.hpp"

#include "platform/text.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/app_config.hpp"

namespace zuvizi::sdk {
namespace {

bool isGiven(const std::string& text) { return platform::characterCount(text) > 3; }

}  // namespace

void UpdateGameController::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                                      const std::string& title, const std::string& des) {
  if (!AppConfig::isNewerThanInstalled(verup)) return;
  btClose->setActive(status != kForced);
  setShown(true);
  // A text of three characters or fewer leaves the label as it stands, with its earlier words.
  if (isGiven(title)) txtTitle->text = title;
  if (isGiven(des)) txtDes->text = des;
  statusUpdate = status;
  gameidUpdate = gameid;
  linkUpdate = link;
}

void UpdateGameController::onClickUpdate() {
  // With any other status the prompt stays open behind the link or store page.
  if (statusUpdate == kOptional) onclickClose();
  if (isGiven(linkUpdate)) return GameHelper::Instance->gotoLink(linkUpdate);
  GameHelper::Instance->gotoStore(gameidUpdate);
}

void UpdateGameController::setShown(bool shown) {
  object().setActive(shown);
  if (engine::Object* canvas = object().parent()) canvas->setActive(shown);
}

}  // namespace zuvizi::sdk
