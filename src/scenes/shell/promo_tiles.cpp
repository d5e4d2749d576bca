/*
 * Builds three places for promoted games: a single button, a card with a row of tiles, and a
 * scrolling strip. Each builder makes a root that carries the controlling component, then gives
 * that component its widgets and, for the card and the strip, a template for making more entries.
 * Tiles for the button and the card all come from fillTile, so a change there reaches both.
 */
#include "scenes/shell/promo_tiles.hpp"

#include "scenes/style.hpp"
#include "sdk/shell/promo/list_other_control.hpp"
#include "sdk/shell/promo/promo_places.hpp"

namespace scenes {
namespace {

using namespace engine::ui;
using namespace zuvizi::sdk;
using engine::Object;
using engine::Vec2;

constexpr const char* kDefaultPicture = "shell/game_tile";
const Vec2 kTileSize{124, 128};

void fillTile(Object& root) {
  auto& frame = root.add<Image>();
  frame.setSprite("ui/card_gold");
  frame.place(at({0, 0}, kTileSize));
  frame.sliceScale = 0.6f;

  auto& tile = root.add<PromoGame>();
  // The window is anchored by fractions, so it follows when addPromoButton resizes the tile. At
  // 124 by 128 it leaves about 8.5 at each side, 12 below and 8.8 above.
  Object& window = group(root, "Window", {{0.06875f, 0.09375f}, {0.93125f, 0.93125f}});
  tile.uiImg = image(window, "Picture", kDefaultPicture, stretch(3));
  tile.uiImg->fit = Image::Fit::Cover;
  // The default is taken from the image while it still shows the default picture, so this has to
  // come before any other sprite is set.
  tile.spDefault = tile.uiImg->sprite;
  Object& mark = image(root, "Mark", "ui/badge_red", at(kTopRight, {-10, -8}, {42, 42})).object();
  label(mark, "Caption", "Ad", {.size = 20}, stretch(4));
  tile.uiBt = root.add<Button>();
}

PromoGame& addTile(Object& parent, std::string name) {
  Object& tile = parent.addChild(std::move(name));
  fillTile(tile);
  return tile.require<PromoGame>();
}

void fillStripItem(Object& root) {
  // The name is made from the item's place among its siblings, so the item must already be in its
  // parent when this runs.
  root.name = fmt::format("onclick#{}", root.siblingIndex());
  root.add<Widget>().place({kLeft, kLeft, {0, 0}, {0, 200}, kLeft});
  auto& item = root.add<ItemOtherGameControl>();
  item.avatarImage = style::picture(root, "Avatar", kDefaultPicture, at(kTop, {0, -76}, {140, 140}));
  item.avdefault = item.avatarImage->sprite;
  item.nameLabel = label(root, "Name", "", style::heading(28), across(kBottom, 26, 44, 10));
  root.add<Button>().onClick(item.owned(&ItemOtherGameControl::onclick));
}

}  // namespace

Object& addPromoButton(Object& parent, const Placement& place) {
  Object& root = group(parent, "PromoButton", place);
  PromoGame& tile = addTile(root, "gameOther");
  tile.object().widget()->size = place.size;
  // Only the tile is hidden. The component that holds it sits on the root, which stays active.
  tile.object().hide();
  root.add<WrapperBtOtherGame>().gameOther = tile;
  return root;
}

Object& addPromoGrid(Object& parent, const Placement& place) {
  Object& root = group(parent, "PromoGrid", place);
  auto& grid = root.add<ListOtherGame>();
  grid.obList = style::card(root, "List", stretch());
  label(*grid.obList, "Title", "More of our games", style::body(26), at(kLeft, {90, 4}, {120, 120}));

  // On a card 580 wide the row keeps 580 - 150 - 20 = 410, enough for three tiles and two gaps: 3
  // × 124 + 2 × 12 = 396.
  Object& row = group(*grid.obList, "Tiles", stretch(150, 0, 20, 4));
  auto& layout = row.add<LayoutGroup>();
  layout.columns = 0;
  layout.cell = kTileSize;
  layout.spacing = {12, 0};
  layout.centered = true;

  // The first tile is made by hand, as number 0, and also supplies the default sprite. Later ones
  // come from the template, which numbers them by sibling index, so a tile at index 1 is "uiBt#1".
  grid.obPref = addTile(row, "uiBt#0");
  grid.spGameDef = grid.obPref->spDefault;
  grid.tileTemplate = {"", [](Object& tile) {
                         tile.name = fmt::format("uiBt#{}", tile.siblingIndex());
                         fillTile(tile);
                       }};
  grid.obList->hide();
  return root;
}

Object& addOtherGamesStrip(Object& parent, const Placement& place) {
  Object& root = group(parent, "OtherGames", place);
  auto& strip = root.add<ListOtherControl>();
  auto& window = add<ScrollList>(root, "Window");
  window.setHorizontal();
  strip.container = window.content;
  strip.itemTemplate = {"", fillStripItem};
  return root;
}

}  // namespace scenes
