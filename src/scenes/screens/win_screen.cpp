/*
 * Builds the win screen, the experience screen that shows progress toward the next chest, and the
 * links from them to the chest room, the glass bonus and the gift panel. buildRewardScreens fixes
 * the order: the chest room comes first because the glass bonus is built in it, and both screens
 * then share that one bonus. The UIManager and its money bar must exist beforehand, as the win
 * screen adds a coin burst to the bar.
 */
#include "game/screens/chest_panel_controller.hpp"
#include "game/screens/close_popup.hpp"
#include "game/screens/complete_ui.hpp"
#include "game/screens/info_chest_ui.hpp"
#include "game/screens/money_fx.hpp"
#include "game/screens/rate_ui.hpp"
#include "game/screens/ui_manager.hpp"
#include "scenes/screens/screen_parts.hpp"
#include "scenes/screens/screens.hpp"

namespace scenes {

using namespace engine::ui;
using namespace screens;
using namespace style;

namespace {

// Shared by the rays, the confetti, the prize and the start of the coin flight, so moving it keeps
// them together.
const Vec2 kPrizeSpot{0, 165};

/// Wires a bar that runs toward a chest into either of the screens that have one.
template <class Screen>
void addExperienceBar(Screen& screen, Object& parent, float y) {
  screen.ChestFill = progressBar(parent, "Experience", at({-40, y}, {450, 54}));
  // The progress bar is handed back as its fill, whose parent is the track. The percentage and the
  // chest go on the track, so they belong to the full length and not to the part that is filled.
  Object& track = *screen.ChestFill->object().parent();
  screen.exp = label(track, "Percent", "0%", heading(30), stretch());
  pulse(picture(track, "Chest", "bonus/Chest", at(engine::ui::kRight, {44, 8}, {116, 106})).object());
}

void addPrize(game::CompleteUI& win, Object& content) {
  Object& prize = popIn(group(content, "Prize", at(kPrizeSpot, {0, 0})));
  bob(picture(prize, "Gold", "ui/coin_pile", at({0, 0}, {350, 280})).object(), 5);
  sparkles(prize, at({0, 20}, {380, 260}));
  label(prize, "Plus", "+", gold(84), at({-82, -184}, {70, 110}));
  // The plus is a label of its own, so `money` holds only the amount. Left alignment keeps the two
  // together at any number of digits: the plus ends at -47 and the amount's box begins at -49.
  win.money = label(prize, "money", "0", aligned(gold(88), Align::Left), at({56, -184}, {210, 110}));
}

game::CompleteUI& addWinScreen(game::UIManager& ui, Object& glassBonus) {
  const auto [root, content] = addStage("WinScreen");
  auto& win = fadeIn(root).add<game::CompleteUI>();
  rays(content, at(kPrizeSpot, {900, 900}), engine::rgb(0xffa520));
  confettiRain(content);
  // The stage is built hidden, so the burst is set to go off when the screen is enabled.
  confettiBurst(content, at(kPrizeSpot, {0, 0})).settings.playOnEnable = true;
  popIn(*ribbon(content, "Well poured!", headline(385)).object().parent());
  addPrize(win, content);
  addExperienceBar(win, content, -140);
  win.x3Button = adButton(pulse(group(content, "Offer", at({0, -290}, {0, 0})), 0.025f), "x3Button", "Gold × 5",
                          at({0, 0}, kButtonSize));
  win.nextButton = textButton(content, "nextButton", "Next", Tone::Green, at({0, -426}, kButtonSize));
  // `rateUI` is looked up at the click and not now, so it may be wired after this screen is built.
  roundButton(content, "Show", "star", Tone::Dark, at(kTopLeft, kTopLeftSlot, {78, 84})).onClick(ui.owned([&ui] {
    ui.rateUI->Show();
  }));

  game::ClosePopup& offline = addNoConnectionPopup(true);
  // The popup and the win screen point at each other, so both must exist before either link is
  // set.
  offline.CompleteUI = win;
  win.NoConnectionPopup = offline.object();
  win.GlassBonus = glassBonus;
  win.moneyFx = addCoinBurst(ui, "WinCoins", kPrizeSpot);
  ui.winUI = root;
  return win;
}

void addExperienceScreen(game::UIManager& ui, Object& glassBonus) {
  const auto [root, content] = addStage("ExperienceScreen");
  auto& screen = root.add<game::InfoChestUI>();
  rays(content, at({0, 120}, {900, 900}), kSky);
  ribbon(content, "Next chest", headline(385), "ui/ribbon_blue");
  bob(picture(content, "Chest", "bonus/Chest", at({0, 120}, {340, 310})).object());
  addExperienceBar(screen, content, -140);
  screen.nextButton = textButton(content, "nextButton", "Next", Tone::Green, at({0, -340}, kButtonSize));
  screen.GlassBonus = glassBonus;
  ui.chestUi = screen;
}

}  // namespace

void buildRewardScreens(MainScene& scene) {
  Object& chestRoom = addChestRoom();
  scene.ui->chestRoom = chestRoom.getInChildren<game::ChestPanelController>();
  Object& glassBonus = addGlassBonus(chestRoom);
  addGiftPanel(*scene.ui, addWinScreen(*scene.ui, glassBonus));
  addExperienceScreen(*scene.ui, glassBonus);
}

}  // namespace scenes
