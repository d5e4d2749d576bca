// What a desktop player does with the keyboard: Escape for the way back, and pasting into the name field.
#include <fmt/ranges.h>

#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "platform/files.hpp"
#include "play/club_visit.hpp"
#include "play/daily_player.hpp"
#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"

namespace test {
namespace {

using platform::Key;

/// What a player sees after each step of a walk through the screens.
struct Seen {
  std::string step;
  std::vector<std::string> controls, texts;

  bool operator==(const Seen&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.step << ": " << fmt::format("{}", fmt::join(seen.controls, " "));
  }
};

/// Walks from the start through a level, its menu, the shop, the club and a table's popup, and the daily level's name
/// panel and each of its notices, leaving each by its way back: by a tap on it, or by Escape. Where a screen has no way
/// back, Escape is pressed as well, or the same time passes.
std::vector<Seen> walk(bool byEscape) {
  struct Game : Scenario {
    using Observer::complaint;
  } game;
  prepareClubMember(game, 1800, {1, 1});
  platform::writeFile(game.data / "leaderboard.json", R"({"names": ["Taken"]})");
  std::vector<Seen> seen;
  const auto look = [&](std::string step) {
    std::vector<std::string> controls;
    for (const Driver::Control& control : game.driver().controls()) controls.push_back(control.name);
    seen.push_back({std::move(step), std::move(controls), game.driver().texts()});
  };
  const auto back = [&](std::string_view control) {
    game.waitFor(control);
    if (byEscape) {
      game.driver().pressKey(Key::Escape);
    } else {
      game.tap(control);
    }
    game.run(2);
    look(std::string(control));
  };
  const auto nowhere = [&](std::string step) {
    if (byEscape) {
      game.driver().pressKey(Key::Escape);
    } else {
      game.frame();
      game.frame();
    }
    game.run(0.5);
    look(std::move(step));
  };

  game.start();
  back("adClose");
  game.waitFor("ConfirmBtn");
  nowhere("the age popup");
  game.tap("ConfirmBtn");
  back("adClose");
  game.waitFor("_newmode");
  game.run(1);
  nowhere("the room");

  enterLevel(game);
  game.tap("menuBtn");
  back("closeButton");
  game.tap("shopBtn");
  back("btnBack");

  enterClub(game);
  // The first tap unlocks the table, the second shows its popup.
  game.tap("BtnUpgrade#3");
  game.run(0.5);
  game.tap("BtnUpgrade#3");
  back("BtnClose");
  back("BtnBack");

  // The daily level's back stands over its name panels, but Escape answers them first: the panel's close sends the
  // empty field, and the OK of each notice leads back to the panel.
  const auto notice = [&](const char* title) {
    game.waitFor("BtnOke");
    look(fmt::format("the notice \"{}\"", title));
    back("BtnOke");
  };
  const auto submit = [&](const char* name) {
    game.driver().type(name);
    game.tap("btn_Oke");
  };
  game.waitAndTap("btn_PlayDailyLevel");
  back("btn_Close");
  notice("No name yet");
  submit("Taken");
  notice("Name taken");
  game.setOnline(false);
  submit("Robin");
  notice("No connection");
  game.setOnline(true);
  submit("Robin");
  game.run(0.5);
  nowhere("the name being checked");
  game.waitFor("buttonShowRank");
  back("buttonBack");
  back("back");
  EXPECT_EQ(game.complaint(), "");
  return seen;
}

TEST(DesktopKeys, EscapeWorksTheWayBackOfEachScreenAsATapWouldAndNothingElse) {
  const std::vector<Seen> tapped = walk(false);
  EXPECT_EQ(walk(true), tapped);
  // Each way back led away, and each notice showed.
  for (const Seen& step : tapped) {
    if (!step.step.starts_with("the ")) {
      EXPECT_THAT(step.controls, testing::Not(testing::Contains(step.step))) << step;
    }
    if (step.step.starts_with("the notice ")) {
      const std::string title = step.step.substr(12, step.step.size() - 13);
      EXPECT_THAT(step.texts, testing::Contains(title)) << step;
    }
  }
}

class NameField : public GameTest {
 protected:
  engine::ui::TextField& openNamePanel() {
    prepareDaily(*this);
    boot();
    enterLevel(*this);
    openDaily(*this);
    waitFor("NameField");
    return *engine::findFirst<engine::ui::TextField>();
  }
};

TEST_F(NameField, ALongNameShowsItsEndAndTheCaretInsideTheField) {
  engine::ui::TextField& field = openNamePanel();
  driver().type(std::string(56, 'W'));
  run(0.1);
  EXPECT_EQ(field.text(), std::string(48, 'W'));
  const engine::Rect box = field.object().widget()->screenRect(), caret = field.caret->screenRect();
  const engine::ui::Label& text = *field.label;
  const float end = text.screenRect().x + text.caretPosition(0) * text.screenRect().width / text.rect().width;
  EXPECT_GT(text.textWidth(), text.rect().width);
  EXPECT_TRUE(box.contains(caret.low()) && box.contains(caret.high()))
      << caret.x << " in " << box.x << "+" << box.width;
  EXPECT_TRUE(box.contains({end, box.center().y})) << end << " in " << box.x << "+" << box.width;
}

TEST_F(NameField, APastedNameIsTypedWithTheFieldsLimitsAndIsTheOneStored) {
  engine::ui::TextField& field = openNamePanel();
  driver().type("Ab");
  sandbox().device.clipboard = "Robin\n" + std::string(60, 'x');
  driver().pressKey(Key::Paste);
  const std::string expected = "AbRobin" + std::string(41, 'x');
  EXPECT_EQ(field.text(), expected);
  waitAndTap("btn_Oke");
  EXPECT_EQ(prefs().getString(game::PrefsUtils::PlayerName.key), expected);
}

}  // namespace
}  // namespace test
