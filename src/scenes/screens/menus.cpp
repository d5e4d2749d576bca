/*
 * Builds the dialogs over the game: the menu, the choice of background, the rating popup and the
 * notices for a failed ad and a lost connection. Each dialog gets a screen at kDialogOrder, and
 * its controls are stored in a component on that screen's root or in the UIManager. buildMenus()
 * needs scene.ui to be set already, since it writes through it. addNoConnectionPopup() can be
 * called from elsewhere too and returns its popup instead of registering it.
 */
#include <fmt/format.h>

#include "game/screens/ad_breaks.hpp"
#include "game/screens/bg_tick.hpp"
#include "game/screens/close_popup.hpp"
#include "game/screens/menu_ui.hpp"
#include "game/screens/rate_ui.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/view_tiles.hpp"
#include "game/ui/ads_loading.hpp"
#include "scenes/puzzle/backdrops.hpp"
#include "scenes/screens/screen_parts.hpp"
#include "scenes/screens/screens.hpp"
#include "scenes/shell/promo_tiles.hpp"

namespace scenes {

using namespace engine::ui;
using namespace screens;
using namespace style;

namespace {

const Vec2 kNoticeSize{580, 600};
// The ad failure, rating and connection popups share this spot for their main button.
const Placement kMainAction = at(kBottom, {0, 108}, kButtonSize);

Button& addSwitch(Object& board, const char* name, const char* text, const char* sprite, float y) {
  Object& row = inset(board, "Row", at(kTop, {0, y}, {480, 108}));
  label(row, "Caption", text, aligned(heading(38), Align::Left), stretch(32, 0, 190, 0));
  return button(row, name, sprite, at(engine::ui::kRight, {-94, 1}, {152, 80}));
}

/// The shop and the club, locked until the first levels are behind the player.
void addPlaces(game::MenuUI& menu, Object& board) {
  static constexpr float kOffset = 123;
  Object& row = group(board, "Places", at(kTop, {0, -414}, {0, 0}));
  menu.btnShop = textButton(row, "btnShop", "Shop", Tone::Blue, at({-kOffset, 0}, {234, 104}), "shop");
  menu.btnHouse = textButton(row, "btnHouse", "Club", Tone::Pink, at({kOffset, 0}, {234, 104}), "disco");
  for (const auto& place : {menu.btnShop, menu.btnHouse}) {
    // The name Lock matters: onOpened looks the picture up by it.
    picture(place->object(), "Lock", "ui/lock", at(kTopRight, {-20, -8}, {40, 46}));
  }
  // The level and the lock can differ from one call to the next, so the whole row is set again. In
  // a level Shop stands at -123 and Club at 123; otherwise Shop is hidden and Club moves to 0.
  menu.onOpened = menu.owned([&menu](bool inLevel) {
    menu.btnShop->object().setActive(inLevel);
    menu.btnHouse->object().localPosition.x = inLevel ? kOffset : 0;
    // Both places are greyed out and padlocked together until isPastFirstLevels() holds.
    const bool locked = !game::isPastFirstLevels();
    for (const auto& place : {menu.btnShop, menu.btnHouse}) {
      game::setGreyedOut(*place, locked);
      place->object().find("Lock")->setActive(locked);
    }
  });
}

void addMenu(game::UIManager& ui) {
  Object& root = addScreen("Menu", kDialogOrder);
  const Dialog frame = dialog(root, "Menu", {580, 780}, "closeButton");
  auto& menu = root.add<game::MenuUI>();
  menu.closeButton = frame.close;
  menu.soundButton = addSwitch(frame.panel, "soundButton", "Sound", "menu/icon_sound", -162);
  menu.vibrateButton = addSwitch(frame.panel, "vibrateButton", "Vibration", "menu/icon_vibrate", -282);
  addPlaces(menu, frame.panel);
  menu.btnRate = textButton(frame.panel, "btnRate", "Rate us", Tone::Purple, at(kBottom, {0, 248}, {480, 104}), "star");
  menu.resumeButton =
      textButton(frame.panel, "resumeButton", "Resume", Tone::Green, at(kBottom, {0, 118}, {480, 120}), "play");
  // The negative offset hangs the grid just under the dialog's lower edge: centred at -86 and 168
  // high, its top is at -2.
  addPromoGrid(frame.panel, at(kBottom, {0, -86}, {580, 168}));
  menu.button = {menu.closeButton, menu.soundButton, menu.vibrateButton, menu.btnRate, menu.resumeButton};

  menu.resumeButton->onClick(menu.owned(&game::MenuUI::Close));
  menu.btnShop->onClick(menu.owned(&game::MenuUI::ClickShop));
  ui.menuUI = menu;
}

void addBackgroundPanel(game::UIManager& ui) {
  Object& root = addScreen("SelectBGPanel", kDialogOrder);
  const Dialog frame = dialog(root, "View", {660, 430}, "BtnCloseSelectBGPanel");
  // Low and hardly dimmed, so that the player sees each choice take effect.
  root.find("Dim")->require<Image>().color.a = 0.25f;
  // Half the height of 430 is 215, so with its centre 230 above the banner the panel clears it by
  // 15.
  frame.panel.widget()->place(at(kBottom, {0, kBannerHeight + 230}, frame.panel.widget()->size));

  // Columns -1, 0 and 1 fall at x -196, 0 and 196, leaving 12 between tiles 184 wide.
  const auto place = [](float column) { return at({column * 196, -26}, {184, 262}); };
  // Each tile is a small picture of its own board: the background that the view would show now, and tubes.
  auto& tiles = root.add<game::ViewTiles>();
  const auto addChoice = [&](const char* name, const char* text, game::BackgroundView view) -> Button& {
    // A view's number less one is its column, so renumbering the views moves their tiles.
    Button& choice = button(frame.panel, name, "ui/card", place(static_cast<float>(view) - 1));
    auto& window = add(choice.object(), "Preview", at(kTop, {0, -104}, {156, 177}));
    // Clipping keeps the miniatures inside the window instead of spilling over the card.
    window.clips = true;
    tiles.pictures[view] = addMiniatures(window.object(), view);
    image(window.object(), "Tubes", "menu/view_tubes", stretch());
    // Rounds the window off, reaching past its edge so that no pixel of the picture shows beside it.
    image(choice.object(), "Corners", "menu/view_corners", at(kTop, {0, -104}, {160, 181}));
    label(choice.object(), "Caption", text, heading(36), at(kBottom, {0, 44}, {150, 48}));
    return choice;
  };
  auto& tick = root.add<game::BgTick>();
  // The assignment runs right to left: the new button goes to the UI manager, then to BgTick, so
  // both point at the same one.
  tick.Sprite1 = ui.Btn2D = addChoice("Btn2D", "2D", game::kView2D);
  tick.Sprite2 = ui.Btn25D = addChoice("Btn25D", "2.5D", game::kView25D);
  tick.Sprite3 = ui.Btn3D = addChoice("Btn3D", "3D", game::kView3D);
  tick.marker = group(frame.panel, "Marker", place(1));
  image(*tick.marker, "Frame", "ui/frame", stretch(-5, -5, -5, 0), kGold);
  picture(*tick.marker, "Tick", "ui/tick", at(kTopRight, {-16, -14}, {52, 52}));
  ui.BgTick = tick;
  ui.BtnCloseSelectBGPanel = frame.close;
  ui.SelectBGPanel = root;
}

void fillNotice(Object& board, const char* sprite, const char* text) {
  bob(picture(board, "Picture", sprite, at(kTop, {0, -200}, {220, 190})).object(), 5);
  label(board, "Text", text, body(), at(kTop, {0, -358}, {480, 110}));
}

void addAdFailedPanel(game::UIManager& ui) {
  Object& root = addScreen("AdsFailedUI", kDialogOrder);
  const Dialog frame = dialog(root, "Ad failed", kNoticeSize, "btnClose");
  fillNotice(frame.panel, "menu/ad_failed", "The video could not be played. Give it another go?");
  ui.btnTryAgain = adButton(frame.panel, "btnTryAgain", "Try again", kMainAction);
  ui.btnClose = frame.close;
  ui.AdsFailedUI = root;
  // One subscription covers both results of a retry: true reports another failure, false closes
  // the panel.
  game::retryAdEnded().add(ui.owned([&ui](bool failed) { failed ? ui.AdsLoadingFailed() : ui.ClickClose(); }));
}

void addRatingPopup(game::UIManager& ui) {
  Object& root = addScreen("RateUI", kDialogOrder);
  const Dialog frame = dialog(root, "Cheers!", {600, 530}, "closeButton");
  auto& rate = root.add<game::RateUI>();
  label(frame.panel, "Text", "How do you like Pourhouse?", body(34), at(kTop, {0, -150}, {500, 80}));
  Object& row = inset(frame.panel, "Stars", at(kTop, {0, -266}, {516, 128}));
  // Stars are added from left to right at x -192 to 192, so starButton[i] stands for i + 1 stars.
  for (int i = 0; i < 5; ++i) {
    rate.starButton.push_back(
        button(row, fmt::format("starButton#{}", i), "ui/star_2", at({(i - 2) * 96, 2}, {90, 90})));
  }
  rate.rateButton = textButton(frame.panel, "rateButton", "Rate", Tone::Green, kMainAction);
  rate.closeButton = frame.close;
  ui.rateUI = rate;
}

}  // namespace

// With retries, the popup also gets a hidden group with a status line and a spinner, and its
// button reads Try again. Without them popup.AdsLoading is not filled in and the button reads OK.
game::ClosePopup& screens::addNoConnectionPopup(bool retries) {
  Object& root = addScreen("NoConnectionPopup", kDialogOrder);
  auto& popup = root.add<game::ClosePopup>();
  fadeIn(dim(root).object());
  if (retries) {
    popup.AdsLoading = group(root, "AdsLoading");
    label(*popup.AdsLoading, "Status", "Connecting...", body(34), at({0, -70}, {400, 50}));
    image(*popup.AdsLoading, "Spinner", "ui/spinner", at({0, 40}, {120, 120}));
    popup.AdsLoading->add<game::AdsLoading>();
    popup.AdsLoading->hide();
  }
  // The popup scales its panel itself.
  popup.panel = panel(root, "Panel", at({0, kBannerHeight / 3}, kNoticeSize));
  ribbon(*popup.panel, "No connection", at(kTop, {0, -22}, {520, 116}));
  fillNotice(*popup.panel, "menu/offline", "Please check your internet connection and try again.");
  popup.BtnClose = textButton(*popup.panel, "BtnClose", retries ? "Try again" : "OK", Tone::Green, kMainAction);
  // A retry is no way back, and there is no other.
  popup.BtnClose->wayBack = !retries;
  return popup;
}

void buildMenus(MainScene& scene) {
  game::UIManager& ui = *scene.ui;
  addMenu(ui);
  addBackgroundPanel(ui);
  addRatingPopup(ui);
  addAdFailedPanel(ui);
  // The form without retries goes to the UI manager, and its OK button also counts as the way
  // back.
  ui.NoConnectionPopup = addNoConnectionPopup(false);
}

}  // namespace scenes
