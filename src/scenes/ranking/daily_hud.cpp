/*
 * Builds the HUD of the daily level on a hidden canvas of its own, one order above the normal HUD,
 * and the hint on the normal HUD that leads to it. The DailyLevel component on the canvas is the
 * meeting point: each builder stores its buttons, labels and panels there, and later builders read
 * them back. That fixes the order: the top bar comes before the tools, the name panels before the
 * back button, and `UIIngame` is set before the ranking screen copies it.
 */
#include "game/puzzle/level_manager.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/ranking/enter_name.hpp"
#include "game/ranking/show_rank_tut.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/ui/device_layout.hpp"
#include "scenes/flourish.hpp"
#include "scenes/ranking/ranking.hpp"
#include "scenes/style.hpp"

namespace scenes {

using namespace engine::ui;
using namespace style;

namespace {

// A tool is 124 wide, so a step of 138 leaves 14 between neighbours.
constexpr float kSlotStep = 102, kToolStep = 138;
const Vec2 kToolSize{124, 104};

void addTopBar(game::DailyLevel& daily, Object& parent) {
  daily.buttonShowRank = button(parent, "buttonShowRank", "ui/button_pink",
                                at(kTopRight, kTopRightSlot - Vec2(kSlotStep, 0), kIconButtonSize));
  picture(daily.buttonShowRank->object(), "Cup", "ui/trophy", at({0, 6}, {62, 62}));
  daily.buttonSetting =
      iconButton(parent, "buttonSetting", "menu", Tone::Purple, at(kTopRight, kTopRightSlot, kIconButtonSize));

  // Shifted left by 51, half a slot, because the right corner holds two buttons and the left
  // corner one. The two pills below share that middle: together they span -225 to 123.
  label(parent, "Title", "Daily Level", gold(36), at(kTop, {-51, -40}, {300, 48}));
  daily.TxtMoveCount = pill(parent, "Moves", "ranking/moves", "0", at(kTop, {-157, -94}, {136, 48}));
  daily.TxtTimers = pill(parent, "Points", "ui/star", "0", at(kTop, {25, -94}, {196, 48}));
}

void addTools(MainScene& scene, game::DailyLevel& daily, Object& parent) {
  // The row has no size of its own; its children are placed around its middle, 68 above the bottom
  // edge.
  Object& row = group(parent, "Tools", at(kBottom, {0, 68}, {0, 0}));
  row.add<game::ScaleInIpad>().Scale = 1.06f;

  Button& undo = iconButton(row, "BtnUndo", "undo", Tone::Purple, at({-kToolStep, 0}, kToolSize));
  undo.onClick(scene.ui->owned(&game::UIManager::ClickBackStep));
  Label& undosLeft = countBadge(undo.object(), "");
  // The badge copies the text of the board's own undo counter whenever the animation runs, so the
  // count is kept in one place. `stepBack` is looked up inside the callback, not while building.
  animate(undosLeft.object(),
          [&undosLeft, board = scene.board](Object&, float) { undosLeft.text = board->stepBack->text; });
  daily.buttonRestart = iconButton(row, "buttonRestart", "restart", Tone::Purple, at({kToolStep, 0}, kToolSize));
  // At 380 wide it reaches 190 to either side and overlaps undo and restart, which stand from 76
  // to 200. That is why it starts hidden.
  daily.buttonRePlay = textButton(row, "buttonRePlay", "Play again", Tone::Green, at({0, 0}, {380, 108}), "restart");
  pulse(daily.buttonRePlay->object()).hide();

  daily.BtnUndo = undo.object();
  daily.BtnRestart = daily.buttonRestart->object();
  // Includes two buttons made by addTopBar, which therefore has to run first.
  daily.ingameButtons = {daily.buttonShowRank, daily.buttonSetting, daily.buttonRePlay, daily.buttonRestart, undo};
}

/// Darkens all of the normal HUD but its daily button.
void addHint(game::UIManager& ui) {
  // A negative inset: the dark sheet reaches 400 beyond each side of its parent.
  constexpr float kPastTheEdges = -400;
  Object& root = group(*ui.UINormalLevel, "RankHint");
  Object& hint = group(root, "Tut");
  dim(hint).place(stretch(kPastTheEdges));
  // Read once, while building, so the daily button must already be in its place. The rays and the
  // hand use it as an offset from the top left corner.
  const Vec2 target = ui.btn_PlayDailyLevel->object().localPosition;
  rays(hint, at(kTopLeft, target, {330, 330}));
  bob(picture(hint, "Hand", "ui/hand", at(kTopLeft, target + Vec2(14, -128), {112, 136})).object(), 12, 0.9f);

  Object& note = popIn(panel(hint, "Note", at(kTop, {0, -500}, {600, 380})));
  ribbon(note, "Daily Level", at(kTop, {0, -22}, {480, 116}));
  picture(note, "Cup", "ui/trophy", at({-176, -24}, {160, 160}));
  label(note, "Text", "A new puzzle every day! Pour fast, save your moves and climb the ranking.",
        aligned(body(32), Align::Left), at({90, -24}, {340, 200}));
  fadeIn(hint).hide();

  // Moves the button behind the hint in the list of siblings, so that it is drawn over the dark.
  // This works only once the hint's root has been added.
  ui.btn_PlayDailyLevel->object().setSiblingIndex(ui.UINormalLevel->childCount());
  // The component sits on the root, which stays shown, and not on `hint`, which starts hidden.
  ui.showRankTut = root.add<game::ShowRankTut>();
  ui.showRankTut->Tut = hint;
}

}  // namespace

void buildDailyLevel(MainScene& scene) {
  game::UIManager& ui = *scene.ui;
  Object& root = addCanvas(ui.ingameUI.get(), "UIDailyLevel", kHudOrder + 1).object();
  root.hide();
  auto& daily = root.add<game::DailyLevel>();
  // The UI manager and the board both get the same component.
  ui.dailyLevel = scene.board->dailyLevel = daily;
  ui.UIDailyLevel = daily.UIIngame = root;
  daily.NormalLevel = ui.UINormalLevel;

  Object& content = safeContent(root);
  addTopBar(daily, content);
  addTools(scene, daily, content);
  ranking::addNamePanels(daily);
  // Above the name panels, so that a tap leaves the daily level from them; Escape answers them first.
  daily.buttonBack = wayBack(
      iconButton(safeContent(root), "buttonBack", "back", Tone::Purple, at(kTopLeft, kTopLeftSlot, kIconButtonSize)));
  // Set by addNamePanels just above. The back button gives way to the form and to each of its
  // three messages.
  game::EnterName& names = *daily.EnterName;
  daily.buttonBack->givesWayTo = {names.object(), names.NameExist, names.NameEmpty, names.NoConnection};

  ranking::addRankingScreen(daily);
  addHint(ui);
}

}  // namespace scenes
