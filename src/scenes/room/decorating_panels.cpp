/*
 * Builds two panels on the canvas, both hidden at first: a picker with tabs of decoration cells
 * and a buy button, and a claim panel with a stage for each decoration. The builders make the
 * widgets, store them in the fields of the game controllers and route clicks to controller
 * methods; what happens after a click is up to those controllers. A slot number ties a cell, its
 * thumbnail and its stage to one row of the catalog, and it is often read from the order of
 * children, so the order in which things are added matters.
 */
#include "engine/tween/animator.hpp"
#include "game/house/bg_controller.hpp"
#include "game/house/camera_transition.hpp"
#include "game/house/drag_grid.hpp"
#include "game/house/spawn_option.hpp"
#include "scenes/flourish.hpp"
#include "scenes/room/catalog.hpp"
#include "scenes/room/panels.hpp"
#include "scenes/style.hpp"

namespace scenes::room {
namespace {

using namespace engine::ui;
using game::dragGrid;
using style::Tone;

// The pitch is negative in y because rows run downwards.
const Vec2 kPickerSize{672, 900}, kCellSize{284, 280}, kCellPitch{300, -294}, kPortraitSize{206, 168};
constexpr float kPortraitY = 24;

/// The grid starts where `dragGrid::startPos` says; this brings its first cell to the top left of the panel.
const Vec2 kFirstCell{20, 8};

// Two columns to a tab, with tabs side by side. The fourth cell of a tab has place 3, so column 1
// and row 1: {20 + 300, 8 - 294} = {320, -286}, plus the width of the tabs before it.
Vec2 cellPosition(int slot) {
  const int place = slot % dragGrid::kCellsPerTab;
  const float page = float(slot / dragGrid::kCellsPerTab) * dragGrid::kTabWidth;
  return kFirstCell + Vec2(page, 0) + kCellPitch * Vec2(place % 2, place / 2);
}

// Copies the sprite before naming it, so that one picture can go by several names and the loaded
// sprite keeps its own.
engine::SpritePtr spriteNamed(std::string name, std::string_view path) {
  auto sprite = std::make_shared<engine::Sprite>(*engine::loadSprite(path));
  sprite->name = std::move(name);
  return sprite;
}

// Cells must be added in slot order and before anything else in the grid, because thumbnails find
// theirs by child index.
void addCell(Object& grid, int slot) {
  const std::string control = "refresh#" + std::to_string(slot);
  Button& face = button(grid, control, "shop/store_locked_skin", at(cellPosition(slot), kCellSize));
  face.sinks = false;
  image(face.object(), "Glow", "ui/glow", at({0, kPortraitY}, {270, 230}), rgb(0xc8b0ff, 0.5f));
  label(face.object(), "Name", catalog()[slot].name, style::heading(28), across(kBottom, 46, 40, 18));

  auto& cell = face.object().add<game::setidMesh>();
  cell.id = slot;
  cell.ownedMark = style::picture(face.object(), "Owned", "ui/tick", at(kTopRight, {-30, -30}, {56, 56}));
  cell.ownedSkin = engine::loadSprite("shop/store_unlocked_skin");
  cell.chosenSkin = engine::loadSprite("shop/store_selected_skin");
  cell.plainSkin = engine::loadSprite("shop/store_locked_skin");
  face.onClick(cell.owned(&game::setidMesh::refresh));
}

/// A thumbnail lies over its cell and comes and goes with it.
class OverCell : public engine::Component {
 public:
  // Set right after the component is added; onLateFrame follows it without a check.
  engine::Ref<Object> cell;

  // Switches the first child, which is the window, and not its own object, so that hiding the
  // picture leaves this component's object as it was.
  void onLateFrame() override { object().child(0).setActive(cell->activeSelf()); }
};

// The template learns its slot from its place among its siblings, so thumbnails have to be made in
// slot order under a parent that holds nothing else before them.
engine::Template thumbnailOver(engine::Ref<Object> grid) {
  return {"Thumbnail", [grid](Object& thumbnail) {
            const int slot = thumbnail.siblingIndex();
            // The thumbnails' group lies in the grid, so a cell's position serves here as well,
            // raised to where the cell has its glow.
            thumbnail.add<Widget>().place(at(cellPosition(slot) + Vec2(0, kPortraitY), kCellSize));
            thumbnail.add<OverCell>().cell = grid->child(slot);
            add<Thumbnail>(thumbnail, "Window", stretch(14, 34, 14, 34)).object().addChild("Holder");
          }};
}

/// The decoration, fitted so that it shows its portrait once the holder has taken its pose.
engine::Template thumbnailModel(int slot) {
  // Undoes the holder's pose, which scales, turns and then moves. With scale 2, no turn and offset
  // {0, 4, 0} the model gets scale 0.5 and position {0, -2, 0}, which the holder takes back to 2 *
  // -2 + 4 = 0. The pose's scale must not be zero.
  return {catalog()[slot].name, [slot](Object& model) {
            const game::spawnOption::Pose& pose = game::spawnOption::poseOf(slot);
            model.localRotation = glm::inverse(engine::euler(pose.rotation));
            model.localScale = Vec3(1 / pose.scale);
            model.localPosition = model.localRotation * -pose.offset / pose.scale;
            addPortrait(model, catalog()[slot], kPortraitSize);
          }};
}

/// A dot for each tab, the present one lit.
class TabDots : public engine::Component {
 public:
  engine::Ref<dragGrid> grid;

  // Reads the tab anew each time, so nobody has to report a change. The dots must be the only
  // children here, as their index is compared with the tab.
  void onLateFrame() override {
    for (Object* dot : object().children()) {
      dot->widget()->color = dot->siblingIndex() == grid->curTab ? style::kGold : rgb(0x6a58c0);
    }
  }
};

void addTabControls(Object& panel, dragGrid& grid) {
  const auto arrow = [&](const char* name, const char* icon, float x, void (dragGrid::*turn)()) -> Button& {
    Button& made = style::roundButton(panel, name, icon, Tone::Purple, at(kBottom, {x, 108}, {92, 98}));
    made.onClick(grid.owned(turn));
    return made;
  };
  grid.backBtn = arrow("backBtn", "chevron_left", -244, &dragGrid::moveLeft);
  grid.nextBtn = arrow("nextBtn", "chevron_right", 244, &dragGrid::moveRight);

  Object& dots = group(panel, "Tabs", at(kBottom, {0, 194}, Vec2(0)));
  dots.add<TabDots>().grid = grid;
  for (int tab = 0; tab < dragGrid::kTabs; ++tab) {
    // The halving drops fractions, so an odd number of tabs is centred: three would stand at -30,
    // 0 and 30.
    image(dots, "Dot", "ui/circle", at({30 * (tab - dragGrid::kTabs / 2), 0}, {16, 16}));
  }
}

// One button serves the grid, the preview and the decorator, so all three are given the same
// objects. The grid's object must already have its spawnOption, which is looked up here for the
// price text.
void addBuyButton(Object& panel, dragGrid& grid, game::DecoPreviewController& preview, game::BgController& decorator) {
  const Placement place = at(kBottom, {0, 108}, {320, 112});
  Button& buy = style::priceButton(panel, "btnUpgrade", "", place);
  style::captionOf(buy).style = style::heading(44);
  Image& coin = style::iconOf(buy);
  keepSwinging(coin.object(), Motion::Scale, Vec3(1), Vec3(1.18f), 0.9f);
  decorator.btnUpgrade = grid.btnUpgrade = preview.ui_button_Upgrade = buy;
  decorator.TxtPrice = grid.object().require<game::spawnOption>().txtPrice = style::captionOf(buy);
  // The swinging has to be set up before this, since the coin's animator is looked up here.
  decorator.pulse = coin.object().require<engine::Animator>();
  decorator.buyBlock = style::picture(coin.object(), "Block", "ui/lock", stretch()).object();
  decorator.buyBlock->hide();

  const engine::SpritePtr bright = engine::loadSprite("shop/Money"), dull = engine::loadSprite("shop/Money_grey");
  preview.btn_Upgrade = buy.object();
  preview.icon_button_deco = style::faceOf(buy);
  preview.iconmoney = grid.moneyIcon = coin;
  // Looks come in pairs of button face and coin. The preview and the grid use the same pictures
  // under different sprite names.
  preview.affordable = {spriteNamed("bt_green-19", "ui/button_green"), bright};
  preview.tooDear = {spriteNamed("bt_grey", "ui/button_grey"), dull};
  grid.normalLook = {spriteNamed("bt_decorate", "ui/button_green"), bright};
  grid.greyLook = {spriteNamed("bt_decorate_grey", "ui/button_grey"), dull};

  // Takes the place of the buy button at the foot of the panel, so it starts hidden.
  preview.deco_max =
      label(panel, "Complete", "Your bar is complete!", style::gold(36), at(kBottom, {0, 112}, {380, 60})).object();
  preview.deco_max->hide();
}

}  // namespace

void buildPicker(Object& canvas, const Controllers& controllers) {
  auto& [trip, decorator, ui] = controllers;
  Object& root = group(canvas, "Picker");
  root.hide();
  trip.panel_deco_preview = decorator.panel_preview_Deco = root;
  const style::Dialog dialog = style::dialog(root, "Decorate", kPickerSize, "back_deco_view");
  dialog.close->onClick(trip.owned(&game::cameraTransition::back_deco_view));

  Object& cells = group(dialog.panel, "Grid", at(Vec2(0), Vec2(0)));
  auto& grid = cells.add<dragGrid>();
  trip.dragGrid = grid;
  // The position comes from the component, so the grid has to be added first.
  cells.localPosition = grid.startPos;
  auto& thumbnails = cells.add<game::spawnOption>();
  for (int slot = 0; slot < game::decorations::kCount; ++slot) {
    addCell(cells, slot);
    thumbnails.mesh.push_back(thumbnailModel(slot));
  }
  // Added after the cells, so that child indices up to the last slot still mean cells.
  thumbnails.root = group(cells, "Thumbnails");
  thumbnails.origin = thumbnailOver(cells);

  addTabControls(dialog.panel, grid);
  // On the canvas, so that it exists before the picker is first shown.
  addBuyButton(dialog.panel, grid, canvas.add<game::DecoPreviewController>(), decorator);
}

// Returns the group of stages, whose children follow the catalog, so child 3 belongs to slot 3.
// The mounts are left empty for the caller to fill.
Object& buildClaimPanel(Object& canvas, const Controllers& controllers) {
  auto& [trip, decorator, ui] = controllers;
  Object& root = group(canvas, "ClaimPanel");
  root.hide();
  decorator.panel = root;
  style::dim(root);
  style::rays(root, at({0, 70}, {900, 900}));
  Object& heading = group(root, "Heading", at({0, 400}, {600, 128}));
  style::ribbon(style::popIn(heading), "New for the bar!", at(Vec2(0), {600, 128}));
  decorator.fanfare = style::confettiRain(root).object();
  decorator.fanfare->hide();

  Object& stages = group(root, "Stages");
  for (const Decoration& decoration : catalog()) {
    Object& stage = group(stages, decoration.name);
    stage.hide();
    Object& mount = add<Thumbnail>(stage, "Mount", at({0, 70}, {680, 520})).object();
    style::popIn(mount);
    label(stage, "Name", decoration.name, style::heading(52), at({0, -200}, {600, 70}));
  }

  Button& claim = style::textButton(root, "_ClaimLv1", "Place it", Tone::Green, at({0, -340}, style::kButtonSize));
  decorator.btnDone = claim;
  // One press goes to three handlers on two controllers, registered in this order.
  claim.onClick(decorator.owned(&game::BgController::_ClaimLv1));
  claim.onClick(trip.owned(&game::cameraTransition::Claim_move_cam));
  claim.onClick(decorator.owned(&game::BgController::waitSpawnDeco));
  return stages;
}

}  // namespace scenes::room
