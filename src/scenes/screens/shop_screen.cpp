/*
 * Builds the shop stage: a board with two tabs over a scrolling grid of packs, and below it the
 * buttons for getting money or a random pack. ShopUI is added first, and each helper then creates
 * widgets and stores references to them in it, so the layout is made here and the behaviour lives
 * in the components. The HUD must already be built, since buildShop reads `scene.ui`, its in-game
 * UI and its money bar.
 */
#include <fmt/format.h>

#include "game/screens/dis_play_arrow.hpp"
#include "game/screens/money_fx.hpp"
#include "game/screens/pack.hpp"
#include "game/screens/shop_ui.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/ui/device_layout.hpp"
#include "scenes/screens/screen_parts.hpp"
#include "scenes/screens/screens.hpp"

namespace scenes {

using namespace engine::ui;
using namespace screens;
using namespace style;
using game::ShopUI;

namespace {

constexpr int kColumns = 3, kRows = 4;
constexpr float kWidth = 680;
const Vec2 kCellSize{192, 204}, kCellStep{204, 212};
// Four rows of 212 and 12 of margin make 860. With 26 above and 34 below the grid, the board never
// grows past 920.
const float kGridLength = kRows * kCellStep.y + 12;
constexpr float kGridTop = 26, kGridBottom = 34;
const Vec2 kActionSize{322, 112};

// `index` counts from 0, row by row. Index 4 is in the middle column of the second row: (0, -1.5)
// times the step (204, 212), less 6, gives (0, -324).
Placement cellPlace(int index, Vec2 size = kCellSize) {
  return at(kTop, Vec2(index % kColumns - 1, -0.5f - float(index / kColumns)) * kCellStep - Vec2(0, 6), size);
}

// Ids start at 1 and cell places at 0, hence `id - 1`. Item and question mark share one spot, and
// the pack holds a reference to each.
game::Pack& addCell(Object& grid, int id) {
  Object& cell = button(grid, fmt::format("packs#{}", id), "shop/store_locked_skin", cellPlace(id - 1)).object();
  auto& pack = cell.add<game::Pack>();
  pack.id = id;
  pack.tubeSprite = picture(cell, "Item", "", at({0, 6}, {164, 164}));
  pack.iconQ = picture(cell, "Unknown", "icons/question", at({0, 6}, {88, 88}), engine::rgb(0x6c59c8)).object();
  return pack;
}

/// As high as the screen allows between the tabs and the buttons, but no higher than its grid.
Object& addBoard(Object& content) {
  Widget& space = add(content, "Space", stretch(0, 224, 0, 160));
  space.object().add<game::PositionIpad>().top = 0.006f;
  Object& board = panel(space.object(), "Shelves", at({0, 0}, {kWidth, 0}));
  // The board starts with no height and takes it from the space around it. A space 1000 high gives
  // 920; one of 700 gives 700, and the grid scrolls. `space` may be captured by reference because
  // it is the board's parent.
  animate(board, [&space](Object& self, float) {
    self.widget()->size.y = std::min(space.rect().height, kGridLength + kGridTop + kGridBottom);
  });
  return board;
}

void addGrid(ShopUI& shop, Object& board) {
  auto& list = add<ScrollList>(board, "Grid", stretch(24, kGridTop, 24, kGridBottom));
  list.setContentLength(kGridLength);
  Object& grid = list.content->object();
  for (int id = 1; id <= kColumns * kRows; ++id) shop.packs.push_back(addCell(grid, id));

  // There is one tick for the whole grid, first placed on cell 0. Each pack gets the same
  // reference, so the loop must come after both the packs and the tick are made.
  shop.Tick = group(grid, "Tick", cellPlace(0));
  picture(*shop.Tick, "Mark", "ui/tick", at(kBottomRight, {-30, 38}, {56, 56}));
  for (const auto& pack : shop.packs) pack->Tick = shop.Tick;
  shop.randomItem = image(grid, "Marker", "ui/frame", cellPlace(0, kCellSize + 10.f), kGold).object();

  engine::ParticleSystem& burst = sparkleBurst(board, at({0, 0}, {0, 0}));
  // The burst hangs on the board while the packs sit in the scrolled grid, so it is moved to the
  // prize's current position before it plays. The callback is tied to the burst, the object it
  // uses.
  shop.onPrize = burst.owned([&burst](game::Pack& prize) {
    burst.object().setPosition(prize.object().position());
    burst.play();
  });

  shop.DisPlayArrow = board.add<game::DisPlayArrow>();
  shop.DisPlayArrow->ScrollView = list;
  shop.DisPlayArrow->BtnArrow =
      roundButton(board, "BtnArrow", "chevron_down", Tone::Pink, at(kBottom, {0, 26}, {72, 78}));
  bob(shop.DisPlayArrow->BtnArrow->object(), 4, 1.2f);
}

void addTabs(ShopUI& shop, Object& board) {
  const auto addTab = [&board](const char* name, const char* text, const char* icon, float x) -> Button& {
    Button& tab = button(board, name, "shop/a", at(kTop, {x, 34}, {270, 96}));
    tab.sinks = false;
    picture(tab.object(), "Icon", icon, at(kLeft, {58, -4}, {56, 56}));
    label(tab.object(), "Caption", text, heading(36), stretch(88, 16, 24, 6));
    return tab;
  };
  shop.btnTabTube = addTab("btnTabTube", "Glasses", "shop/icon_tube", -140);
  shop.btnTabDeco = addTab("btnTabDeco", "Decor", "shop/icon_deco", 140);
  // The icons are read back from the finished tabs, so addTab must have put the picture in first.
  shop.tubeTabIcon = iconOf(*shop.btnTabTube);
  shop.decoTabIcon = iconOf(*shop.btnTabDeco);
}

void addActions(ShopUI& shop, Object& content) {
  // The line and both buttons are children of this group, so hiding it hides them together. The
  // buttons are 322 wide and centred at 170 and -170, which leaves a gap of 18.
  shop.GlassPack = group(content, "GlassPack", at(kBottom, {0, 84}, {0, 0}));
  shop.Line =
      image(*shop.GlassPack, "Line", "ui/divider", at({0, -70}, {560, 4}), engine::withAlpha(kLavender, 0.4f)).object();
  shop.btnGetMoney = adButton(*shop.GlassPack, "btnGetMoney", "+1000", at({170, 0}, kActionSize));
  picture(shop.btnGetMoney->object(), "Gold", "ui/coin_stack", at(kTopRight, {-22, -4}, {66, 58}));

  shop.btnGetRandom = button(*shop.GlassPack, "btnGetRandom", "shop/bt_green", at({-170, 0}, kActionSize));
  Object& draw = shop.btnGetRandom->object();
  // One button carries two faces, the price and the "All owned" caption. They are separate objects
  // so that either can be shown without the other; which one shows is not decided here.
  shop.priceFace = group(draw, "Price", stretch(0, 0, 0, 14));
  label(*shop.priceFace, "Caption", "Unlock random", heading(26), at({0, 22}, {260, 34}));
  shop.priceCoin = picture(*shop.priceFace, "Coin", "shop/Money", at({-66, -17}, {42, 44}));
  shop.coinRandom = label(*shop.priceFace, "Amount", "", heading(40), at({24, -17}, {130, 48}));
  shop.allOwnedFace = label(draw, "AllOwned", "All owned", heading(40), stretch(24, 0, 24, 14)).object();
}

}  // namespace

void buildShop(MainScene& scene) {
  game::UIManager& ui = *scene.ui;
  const auto [root, content] = addStage("Shop");
  root.find("Lights")->hide();  // The title hangs where they would.
  auto& shop = root.add<ShopUI>();
  shop.btnBack =
      wayBack(iconButton(content, "btnBack", "back", Tone::Purple, at(kTopLeft, kTopLeftSlot, kIconButtonSize)));
  label(content, "Title", "Shop", heading(58), at(kTop, {0, kTopLeftSlot.y + 5}, {200, 80}));

  Object& board = addBoard(content);
  addTabs(shop, board);
  addGrid(shop, board);
  addActions(shop, content);
  shop.moneyFx = addCoinBurst(ui, "ShopCoins", {120, -330});
  // The in-game UI is read once, at this point, so it has to be set before the shop is built.
  shop.UIingame = ui.ingameUI;
  ui.shopUI = shop;
}

}  // namespace scenes
