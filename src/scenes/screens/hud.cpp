/*
 * Builds the HUD of the puzzle board: the top bar, the row of tools, the advice for the first
 * levels and the offer of more undos. buildHud() creates the UIManager, and the helpers store the
 * controls they make in it, in the LevelManager or in the scene. Order matters: scene.board has to
 * exist beforehand, scene.ui is set before addTopBar() reads it, and the list of buttons is filled
 * only after the buttons are made.
 */
#include <cmath>

#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/anim_cup.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/ui/device_layout.hpp"
#include "scenes/screens/screen_parts.hpp"
#include "scenes/screens/screens.hpp"

namespace scenes {

using namespace engine::ui;
using namespace style;

namespace {

constexpr float kSlotStep = 102;
constexpr float kToolStep = 138;
const Vec2 kToolSize{124, 104};

void addCup(Object& button) {
  Object& cup = picture(button, "Cup", "ui/trophy", at({0, 15}, {50, 50})).object();
  auto& shaking = cup.add<game::AnimCup>();
  // The sine sways the cup by 12 degrees either way, about twice a second. The scale formula below
  // runs from 1 to 1.24 and starts at 1, so neither motion begins with a jump.
  shaking.TweenRotation = animate(
      cup, [](Object& self, float time) { self.localRotation = engine::euler(0, 0, 12 * std::sin(time * 12)); });
  shaking.TweenScale = animate(
      cup, [](Object& self, float time) { self.localScale = engine::Vec3(1.12f - 0.12f * std::cos(time * 6)); });
  shaking.TweenRotation->setEnabled(false);
  shaking.TweenScale->setEnabled(false);
}

void addDailyButton(game::UIManager& ui, Object& parent) {
  const Placement place = at(kTopLeft, kTopLeftSlot + Vec2(kSlotStep, 0), kIconButtonSize);
  ui.btn_PlayDailyLevel = button(parent, "btn_PlayDailyLevel", "ui/button_pink", place);
  Object& daily = ui.btn_PlayDailyLevel->object();
  addCup(daily);
  ui.txtTournament = label(daily, "Caption", "Daily", heading(21), at(kBottom, {0, 26}, {80, 28})).object();
}

void addTopBar(MainScene& scene, Object& parent) {
  game::UIManager& ui = *scene.ui;
  scene.backToRoom =
      wayBack(iconButton(parent, "back", "home", Tone::Purple, at(kTopLeft, kTopLeftSlot, kIconButtonSize)));
  addDailyButton(ui, parent);
  // Level and BonusLevel share one place, so the second stays hidden until it replaces the first.
  const Placement title = at(kTop, {0, kTopLeftSlot.y + 5}, {256, 80});
  ui.level = label(parent, "level", "Level 1", heading(52), title);
  ui.BonusLevel = label(parent, "BonusLevel", "Bonus Level", gold(46), title);
  ui.BonusLevel->object().hide();
  ui.shopBtn = iconButton(parent, "shopBtn", "shop", Tone::Blue,
                          at(kTopRight, kTopRightSlot - Vec2(kSlotStep, 0), kIconButtonSize));
  ui.menuBtn = iconButton(parent, "menuBtn", "menu", Tone::Purple, at(kTopRight, kTopRightSlot, kIconButtonSize));
}

/// A row along the bottom, which a tablet has the width to show a little larger.
Object& addToolRow(Object& parent, std::string name) {
  Object& row = group(parent, std::move(name), at(kBottom, {0, 68}, {0, 0}));
  row.add<game::ScaleInIpad>().Scale = 1.06f;
  return row;
}

void addTools(game::UIManager& ui, game::LevelManager& board, Object& parent) {
  Object& row = addToolRow(parent, "Tools");
  // Tools are made at the origin because the LayoutGroup below gives them their places.
  const auto tool = [&row](const char* name, const char* icon, Tone tone = Tone::Purple) -> Button& {
    return iconButton(row, name, icon, tone, at({0, 0}, kToolSize));
  };
  ui.restartBtn = tool("restartBtn", "restart");
  ui.btn_BackStep = tool("btn_BackStep", "undo");
  ui.btn_AddTube = tool("btn_AddTube", "add_tube");
  ui.skipBtn = tool("skipBtn", "skip");
  ui.btnSelectBG = tool("btnSelectBG", "picture", Tone::Dark);

  // The first levels hide some of them, and the rest close ranks.
  auto& layout = row.add<LayoutGroup>();
  layout.columns = 0;
  layout.cell = kToolSize;
  // A step of 138 less a width of 124 leaves 14 between neighbours.
  layout.spacing = {kToolStep - kToolSize.x, 0};
  layout.centered = true;
  // Arranging again on each animation call closes the gap after a tool is hidden.
  animate(row, [&layout](Object&, float) { layout.arrange(); });

  adBadge(ui.skipBtn->object());
  adBadge(ui.btn_AddTube->object());
  board.stepBack = countBadge(ui.btn_BackStep->object(), "5");
}

/// A line of advice that comes and goes with the pointing hand of the first levels.
void addFirstAdvice(game::LevelManager& board, Object& parent) {
  Label& advice = label(parent, "Advice", "", heading(34), at({0, 255}, {660, 56}));
  advice.object().hide();
  // The callback sits on an object of its own, so hiding the label cannot stop it. It copies
  // board.tutTap now, so the hand must be set before the HUD is built; without one no advice
  // appears.
  animate(group(parent, "Adviser"), [&advice, hand = board.tutTap](Object&, float) {
    const bool wanted = hand && hand->activeSelf();
    // Text and visibility change only when the hand comes or goes, so a level change while it
    // stays up does not alter the words.
    if (wanted == advice.object().activeSelf()) return;
    const bool second = game::PrefsUtils::checkmode() && game::PrefsUtils::Level1() == 2;
    advice.text = second ? "Give each colour a tube of its own" : "Tap a tube, then another to pour";
    advice.object().setActive(wanted);
  });
}

/// Floats over the undo button of either HUD once the undos are used up.
void addUndoOffer(game::LevelManager& board, Object& parent) {
  // With all five tools shown their centres lie at -276, -138, 0, 138 and 276, so -kToolStep is
  // the undo button. A second tool row gives the offer the same base and the same tablet scale.
  Object& offer = group(addToolRow(parent, "Offers"), "WatchAds5Step", at({-kToolStep, 112}, {0, 0}));
  Button& more = adButton(offer, "watchAdsAdd5Step", "+5 undos", at({0, 0}, {230, 80}));
  more.onClick(board.owned(&game::LevelManager::watchAdsAdd5Step));
  bob(more.object(), 4, 1.4f);
  popIn(offer).hide();
  board.WatchAds5Step = offer;
}

}  // namespace

void buildHud(MainScene& scene) {
  auto& ui = Object::create("UIManager").add<game::UIManager>();
  scene.ui = ui;
  ui.uiIngame = addCanvas(nullptr, "Hud", kHudOrder).object();
  ui.ingameUI = safeContent(*ui.uiIngame);
  ui.UINormalLevel = group(*ui.ingameUI, "UINormalLevel");
  addTopBar(scene, *ui.UINormalLevel);
  addTools(ui, *scene.board, *ui.UINormalLevel);
  addFirstAdvice(*scene.board, *ui.UINormalLevel);
  addUndoOffer(*scene.board, *ui.ingameUI);
  ui.button = {scene.backToRoom, ui.btn_PlayDailyLevel, ui.shopBtn,     ui.menuBtn, ui.restartBtn,
               ui.btn_BackStep,  ui.btn_AddTube,        ui.btnSelectBG, ui.skipBtn};
  screens::addMoneyBar(ui);
  screens::addLoadingScreen(ui);
}

}  // namespace scenes
