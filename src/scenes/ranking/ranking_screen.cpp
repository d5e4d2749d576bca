/*
 * Builds the ranking screen: a ribbon, three tabs, a scrolling list of players and the player's
 * own row pinned below it. The list lives on a separate object together with the result outbox and
 * the made-up players, and reaches into the screen through its scroll view, row template and
 * pinned row. List rows and the pinned row are filled by the same function, so they share one
 * layout. At the end the screen, the list, the outbox and the climb animation are stored in
 * DailyLevel, whose `UIIngame` must be set beforehand.
 */
#include "game/ranking/daily_level.hpp"
#include "game/ranking/fake_data.hpp"
#include "game/ranking/player_list.hpp"
#include "game/ranking/result_outbox.hpp"
#include "game/ranking/testtttt.hpp"
#include "game/ranking/ui_ranking.hpp"
#include "scenes/ranking/ranking.hpp"
#include "scenes/screens/screen_parts.hpp"

namespace scenes::ranking {

using namespace engine::ui;
using namespace style;

namespace {

constexpr float kColumnWidth = 684;
// Rows are 88 high, which leaves a gap of 4 between them.
constexpr float kRowPitch = 92;
const Vec2 kRowSize{628, 88};

// `x` is the middle of the icon, and the text starts 16 to its right whatever its width. For the
// moves, with x 194 and width 50, the label is centred at 235 and runs from 210 to 260, clear of
// the next icon at 280.
Label& addDetail(Object& row, std::string name, std::string_view icon, float x, float width) {
  picture(row, name + "Icon", icon, at(kLeft, {x, -16}, {22, 22}), engine::withAlpha(engine::kWhite, 0.85f));
  const TextStyle small{.size = 21, .align = Align::Left, .outline = kInk};
  return label(row, std::move(name), "", small, at(kLeft, {x + 16 + width / 2, -16}, {width, 28}));
}

// Lays out a row and leaves its texts empty for PlayerInfomation to fill. The rank is centred on
// the same x as the medal and is added after it, so the number lies over the picture.
game::PlayerInfomation& fillRow(Object& row) {
  auto& view = row.add<game::PlayerInfomation>();
  view.medal = picture(row, "Medal", "ranking/medal_gold", at(kLeft, {54, 2}, {66, 80}));
  view.txtRank = label(row, "Rank", "", heading(32), at(kLeft, {54, 6}, {74, 44}));
  Image& frame = image(row, "FlagFrame", "ui/rounded", at(kLeft, {138, 3}, {62, 48}));
  frame.sliceScale = 0.2f;
  view.Flag = image(frame.object(), "Flag", "", stretch(3));
  view.txtName = label(row, "Name", "", aligned(heading(30), Align::Left), at(kLeft, {318, 17}, {268, 38}));
  view.txtStep = addDetail(row, "Moves", "icons/tube", 194, 50);
  view.txtTime = addDetail(row, "Time", "icons/clock", 280, 130);
  view.txtPoint = label(row, "Points", "", aligned(heading(32), Align::Right), at(kRight, {-116, 3}, {112, 44}));
  picture(row, "Star", "ui/star", at(kRight, {-36, 4}, {38, 38}));
  return view;
}

// The builder of the list's row template. The background goes on the row object itself, so the
// parts added by fillRow become its children.
void fillListRow(Object& row) {
  Image& background = row.add<Image>();
  background.place(at(kTop, {0, 0}, kRowSize));
  fillRow(row).BGRank = background;
}

game::PlayerInfomation& addPinnedRow(Object& parent) {
  Object& row = image(parent, "PinnedRow", "ranking/Bg_player", at(kBottom, {0, 66}, kRowSize)).object();
  // Stretches the row from 628 to the full 684 of the column, by about 1.09 in height as well, so
  // it ends near 114 above the bottom.
  row.localScale = engine::Vec3(kColumnWidth / kRowSize.x);
  game::PlayerInfomation& view = fillRow(row);
  view.rank150 = label(row, "rank150", "+", heading(28), at(kLeft, {91, 8}, {22, 36})).object();
  // Starts out at the first place past the end of the list.
  view.show({.top = game::PlayerList::kPlaces + 1});
  return view;
}

void addButtons(game::UIRanking& screen, Object& content, Object& column) {
  screen.BtnBack = iconButton(content, "BtnBack", "back", Tone::Purple, at(kTopLeft, kTopLeftSlot, kIconButtonSize));
  // Tabs are 220 wide and 230 apart, so the three take up 680 of the column's 684. World starts in
  // blue and the other two dark.
  const auto tab = [&column](const char* name, const char* caption, const char* icon, Tone tone, float x) -> Button& {
    return textButton(column, name, caption, tone, at(kTop, {x, -196}, {220, 76}), icon);
  };
  screen.BtnWorld = tab("BtnWorld", "World", "globe", Tone::Blue, -230);
  screen.BtnCountry = tab("BtnCountry", "Country", "flag", Tone::Dark, 0);
  screen.BtnFriend = tab("BtnFriend", "Friends", "friends", Tone::Dark, 230);
}

/// On an object of its own, so that it fills while the screen is hidden.
game::PlayerList& addList(Object& column) {
  Object& holder = Object::create("PlayerList");
  // Before the list, so that a result left unconfirmed at the last start goes out before the list asks for its page.
  holder.add<game::ResultOutbox>();
  auto& list = holder.add<game::PlayerList>();
  list.FakeData = holder.add<game::FakeData>();
  list.FakeData->text = inventedNames();
  list.FakeData->CountryCode = inventedCountries();

  // The well starts 244 below the top, 10 under the tabs, and stops 126 above the bottom, about 12
  // over the pinned row. Changing the height of either means changing these insets.
  list.scrollView =
      add<ScrollList>(inset(column, "Well", stretch(0, 244, 0, 126)), "scrollView", stretch(8, 14, 8, 14));
  // Half a pitch down, so the first row's middle is 46 below the top of the content and its upper
  // edge 2 below.
  list.RootSpawn = group(list.scrollView->content->object(), "Rows", at(kTop, {0, -kRowPitch / 2}, {0, 0}));
  list.Player = {"Row", fillListRow};
  list.distance = kRowPitch;
  list.pinnedRow = addPinnedRow(column);
  return list;
}

}  // namespace

void addRankingScreen(game::DailyLevel& daily) {
  const screens::Stage stage = screens::addStage("ShowRank");
  // Anchored from bottom to top, so the column takes the full height of the stage but keeps its
  // width.
  Object& column = group(stage.content, "Column", {kBottom, kTop, {0, 0}, {kColumnWidth, 0}});
  ribbon(column, "Ranking", at(kTop, {0, -88}, {460, 120}));
  bob(picture(stage.content, "Cup", "ui/trophy", at(kTopRight, kTopRightSlot - Vec2(0, 6), {92, 92})).object(), 4);

  auto& screen = stage.root.add<game::UIRanking>();
  screen.dailyLevel = daily;
  screen.UIIngame = daily.UIIngame;
  addButtons(screen, stage.content, column);

  // Built before the climb, which takes the scroll view and the pinned row from it.
  game::PlayerList& list = addList(column);
  list.dailyLevel = daily;

  auto& climb = stage.root.add<game::testtttt>();
  climb.playerList = list;
  climb.dailyLevel = daily;
  climb.scrollView = list.scrollView;
  climb.player = list.pinnedRow;
  climb.time = 0.08f;
  climb.eeee = engine::Ease::InOutSine;
  engine::ParticleSystem& confetti = confettiBurst(column, at(kTop, {0, -420}, {0, 0}));
  // On arrival the confetti plays only if it reports that it is running.
  climb.onArrival = confetti.owned([&confetti] {
    if (confetti.running()) confetti.play();
  });

  daily.ShowRank = stage.root;
  daily.PlayerList = list;
  // Found on the list's object, because addList puts the outbox and the list on the same holder.
  daily.outbox = list.object().require<game::ResultOutbox>();
  daily.testtttt = climb;
}

}  // namespace scenes::ranking
