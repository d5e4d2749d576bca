#pragma once

#include <string>

#include "scenes/flourish.hpp"
#include "scenes/style.hpp"

namespace game {
class ClosePopup;
class CompleteUI;
class MoneyFx;
class UIManager;
}  // namespace game

// What the builders in this folder make for one another.
namespace scenes::screens {

/// A hidden canvas over the whole screen.
engine::Object& addScreen(std::string name, style::Order order);

struct Stage {
  engine::Object& root;
  engine::Object& content;  ///< Clear of notches and of the banner.
};
/// A hidden screen that is set against the night.
Stage addStage(std::string name);
/// The place of the ribbon that heads a stage.
engine::ui::Placement headline(float y);

void addMoneyBar(game::UIManager& ui);
/// Coins that start this far from the middle of a stage and fly to the money bar.
game::MoneyFx& addCoinBurst(game::UIManager& ui, std::string name, engine::Vec2 position);
void addLoadingScreen(game::UIManager& ui);
/// With `retries`, closing it waits and looks for the network again.
game::ClosePopup& addNoConnectionPopup(bool retries);

engine::Object& addChestRoom();
engine::Object& addGlassBonus(engine::Object& chestRoom);
void addGiftPanel(game::UIManager& ui, game::CompleteUI& winScreen);

}  // namespace scenes::screens
