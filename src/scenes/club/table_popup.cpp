/*
 * Builds the popup that compares a table's present level with the next and offers the upgrade. The
 * helpers lay out the widgets and store references to them in the `PopupInfoTable`, which has to
 * fill in the empty texts and booth meshes. `addTablePopup` runs them in order: the booth meshes
 * must be stored before `addTopLevel`, which takes the last of them.
 */
#include "engine/assets/resources.hpp"
#include "game/house/popup_info_table.hpp"
#include "scenes/club/signs.hpp"
#include "scenes/flourish.hpp"
#include "scenes/style.hpp"

namespace scenes::club {
namespace {

using namespace engine::ui;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using game::PopupInfoTable;

const Vec2 kPanelSize{640, 740}, kCardSize{250, 270};
constexpr float kCardsY = 120, kCardX = 148;

/// A booth seen from above and a little from the side, `width` across.
engine::MeshRenderer& addPicture(Object& parent, const Placement& place, float width) {
  // The model hangs a little below the window's middle, by 0.13 of the width. Its renderer starts
  // without a mesh, which the caller or the popup has to set.
  Object& window = add<Thumbnail>(parent, "Picture", place).object();
  auto& model = engine::addModel(window, "Booth", nullptr, {0, -0.13f * width, 0});
  // A mesh 3 units across fills the width: 215 gives a scale of about 71.7.
  model.object().localScale = Vec3(width / 3);
  // The right-hand turn applies first: the booth is turned by 14 degrees about its own upright
  // axis, then tilted as a whole.
  model.object().localRotation = engine::euler(-32, 0, 0) * engine::euler(0, 14, 0);
  return model;
}

void addComparison(Object& panel, PopupInfoTable& popup) {
  // Fills in the picture through the reference and returns the name label, so that one call wires
  // up both halves of a side.
  const auto addSide = [&](float x, const TextStyle& lettering, engine::Ref<engine::MeshRenderer>& picture) {
    picture = addPicture(panel, at({x, kCardsY + 22}, {kCardSize.x, 220}), 215);
    return &label(panel, "Level", "", lettering, at({x, kCardsY - 104}, {220, 46}));
  };
  popup.txtLvTable = addSide(-kCardX, style::heading(34), popup.thisLevelSpr);
  popup.txtUpgradeLevel = addSide(kCardX, style::gold(34), popup.nextLevelSpr);
  // A child of the next level's name, so that it goes with it.
  style::picture(popup.txtUpgradeLevel->object(), "Arrow", "icons/chevron_right", at({-kCardX, 116}, {52, 52}),
                 style::kGold);
}

void addTopLevel(Object& panel, PopupInfoTable& popup) {
  Object& top = group(panel, "MaxLevel");
  style::rays(top, at({0, kCardsY}, {420, 420}));
  // Takes the last mesh as the top level, so `sprSofa` must be in ascending order and must not be
  // empty.
  addPicture(top, at({0, kCardsY}, {340, 290}), 290).mesh = popup.sprSofa.back();
  style::ribbon(top, "Max level", at(kBottom, {0, 104}, {440, 104}), "ui/ribbon_gold");
  popup.MaxLevel = top;
}

void addFigures(Object& panel, PopupInfoTable& popup) {
  Object& well = style::inset(panel, "Figures", at({0, -108}, {552, 150}));
  // The present figures and the gains are separate groups, so that the popup can treat either as a
  // whole. `ThisLevel` sits at zero within `Left`, which alone carries the offset of -100.
  Object& now = group(group(well, "Left", at({-100, 0}, {0, 0})), "ThisLevel", at({0, 0}, {280, 130}));
  Object& gains = group(well, "MoneyAdd", at({170, 0}, {160, 130}));
  TextStyle gain = style::aligned(style::heading(34), Align::Right);
  gain.color = style::kMint;
  const auto addRow = [&](float y, const char* icon, engine::Ref<Label>& figure, engine::Ref<Label>& change) {
    style::picture(now, "Icon", icon, at(kLeft, {14, y}, {44, 44}));
    figure = label(now, "Figure", "", style::aligned(style::heading(34), Align::Left), at(kLeft, {175, y}, {250, 50}));
    change = label(gains, "Change", "", gain, at({0, y}, {160, 50}));
  };
  addRow(32, "ui/coin", popup.txtEarn, popup.txtUpgradeEarn);
  addRow(-32, "icons/clock", popup.txtTime, popup.txtUpgradeTime);
  popup.ThisLevel = now;
  popup.MoneyAdd = gains;
}

void addOffers(Object& panel, PopupInfoTable& popup) {
  const Vec2 size{264, 106};
  popup.BtnUpgrade = style::priceButton(panel, "BtnUpgrade", "", at(kBottom, {-144, 104}, size));
  popup.BtnFree = style::adButton(panel, "BtnFree", "Free", at(kBottom, {144, 104}, size));
  popup.txtPrice = style::captionOf(*popup.BtnUpgrade);
  // Swaps the button's own lettering for the heading style but keeps the size that the button
  // chose.
  popup.txtPrice->style = style::heading(popup.txtPrice->style.size);
  popup.imgMoney = style::iconOf(*popup.BtnUpgrade);
  // Both looks of the upgrade button are loaded here, so the popup can switch between them without
  // a lookup.
  popup.sprBtnGreen = engine::loadSprite("ui/button_green");
  popup.sprBtnGrey = engine::loadSprite("ui/button_grey");
}

}  // namespace

PopupInfoTable& addTablePopup(Object& club, std::vector<engine::MeshPtr> booths) {
  // Under the money bar, which the player will want to see beside the price.
  Object& canvas = addCanvas(&club, "TablePopup", style::kScreenOrder).object();
  auto& popup = canvas.add<PopupInfoTable>();
  popup.sprSofa = std::move(booths);
  Object& body = group(canvas, "Body");
  const style::Dialog dialog = style::dialog(body, "Table", kPanelSize, "BtnClose");
  popup.BtnClose = dialog.close;
  addComparison(dialog.panel, popup);
  addTopLevel(dialog.panel, popup);
  addFigures(dialog.panel, popup);
  addOffers(dialog.panel, popup);
  popup.Child = body;
  // Hides the body and not the canvas: the popup component lives on the canvas and stays active,
  // so it can show `Child` again.
  body.hide();
  return popup;
}

}  // namespace scenes::club
