/*
 * Drives canvases, buttons, lists and text fields through a test world, then checks text layout
 * and shaping directly, without a world. The widget tests share one fixture: send hands pointer
 * events to the world, a frame or run lets the widgets act on them, and the button handlers append
 * names to clicks, which the test compares afterwards. Whatever is sent between two frames is
 * handled by the next one, so expectations follow a frame. The layout tests read a line's glyphs
 * from left to right and turn right-to-left ones round where reading order matters.
 */
#include "engine/ui.hpp"

#include <harfbuzz/hb.h>

#include <optional>
#include <ranges>

#include "engine/ui/inspect.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/utf8.hpp"
#include "support/world_test.hpp"

namespace {

using namespace engine;
using Phase = platform::PointerEvent::Phase;
using testing::ElementsAre;

// The canvas has order 100, so a test can lay another over it with a higher number. The clicks
// vector keeps the order of the clicks and starts empty in each test.
struct UiTest : test::WorldTest {
  Object& root = ui::addCanvas(nullptr, "Canvas", 100).object();
  std::vector<std::string> clicks;

  ui::Button& addButton(Object& parent, const std::string& name, const ui::Placement& placement) {
    ui::Button& button = ui::button(parent, name, "", placement);
    // The name is captured by value, because the handler runs long after the caller's string may
    // have gone.
    button.onClick(button.owned([this, name] { clicks.push_back(name); }));
    return button;
  }

  void send(Phase phase, Vec2 pixel) {
    // Tests count y from the bottom of the screen, pointer events from the top. On a screen 1280
    // pixels high, y = 5 is sent as 1275.
    world().send(platform::PointerEvent{phase, 0, pixel.x, Screen::size().y - pixel.y});
  }

  /// Both ends arrive between two frames, as a quick click's do. Whether the game behind the widgets saw it.
  bool click(Vec2 down, std::optional<Vec2> up = {}) {
    send(Phase::Down, down);
    send(Phase::Up, up.value_or(down));
    frame();
    // Read straight after the frame that took both events; the run that follows moves the world on
    // to later frames.
    const bool reachedGame = Input::pointerDown();
    run(0.05);
    return reachedGame;
  }
};

TEST_F(UiTest, WhatIsOnTopTakesTheTap) {
  const Vec2 middle = Screen::size() / 2.f;
  // Both buttons are centred and "over" is added later, so it lies on top within the 100 units
  // that they share.
  addButton(root, "under", ui::at({0, 0}, {400, 400}));
  ui::Button& over = addButton(root, "over", ui::at({0, 0}, {100, 100}));

  EXPECT_FALSE(click(middle));
  EXPECT_FALSE(click(middle + 100.f));
  // No widget covers the corner of the screen, so the tap goes through to the game.
  EXPECT_TRUE(click({5, 5}));
  // Pressed on the button but released in the corner: this adds nothing to clicks.
  click(middle, Vec2(5, 5));
  over.setEnabled(false);
  // A disabled button still swallows the tap. It neither clicks, nor lets "under" click, nor
  // passes the tap to the game.
  EXPECT_FALSE(click(middle));
  EXPECT_THAT(clicks, ElementsAre("over", "under"));

  // Only "under" counts, as "over" is disabled.
  ASSERT_EQ(ui::reachableControls().size(), 1u);
  // Order 101 puts this canvas above the root's 100. Though it holds no widget, it cuts off the
  // controls below and keeps even the corner tap from the game.
  ui::addCanvas(nullptr, "Modal", 101).blocksTaps = true;
  EXPECT_TRUE(ui::reachableControls().empty());
  EXPECT_FALSE(click({5, 5}));
}

TEST_F(UiTest, AnchorsFollowTheShapeOfTheScreen) {
  // The centre of the 100-unit square lies 50 units in from both edges, so its upper right corner
  // meets that of the group, 20 units inside the screen.
  const ui::Widget& corner =
      ui::add(ui::group(root, "inset", ui::stretch(20)), "corner", ui::at(ui::kTopRight, {-50, -50}, {100, 100}));
  // The scales match the smaller of width / 720 and height / 1280. For 540 x 1260 the width
  // decides, 540 / 720 = 0.75; for 768 x 1024 the height does, 1024 / 1280 = 0.8; for 1440 x 2560
  // both give 2.
  for (const auto& [width, height, scale] : {std::tuple(540, 1260, 0.75f), {768, 1024, 0.8f}, {1440, 2560, 2.f}}) {
    world().setDisplay({.width = width, .height = height});
    EXPECT_NEAR(corner.screenRect().width, 100 * scale, 0.01f);
    EXPECT_LT(glm::distance(corner.screenRect().high(), Vec2(width, height) - 20 * scale), 0.01f);
  }
}

TEST_F(UiTest, DraggingAListScrollsItAndClicksNothing) {
  auto& list = ui::add<ui::ScrollList>(root, "list", ui::at({0, 0}, {400, 400}));
  for (int row = 0; row < 10; ++row) {
    // Row centres lie 50, 150, 250 and so on below the top of the content, so rows of 100 units
    // touch without overlapping.
    addButton(list.content->object(), std::to_string(row), ui::across(ui::kTop, -50 - 100.f * float(row), 100));
  }
  list.setContentLength(1000);
  // The 400-unit window shows rows 0 to 3; the six rows outside it are not reachable.
  EXPECT_EQ(ui::reachableControls().size(), 4u);

  const Vec2 middle = Screen::size() / 2.f;
  send(Phase::Down, middle);
  send(Phase::Move, middle + Vec2(0, 900));
  // The finger comes up where it went down, over the same row. The move in between has made it a
  // drag, so no row is clicked.
  send(Phase::Up, middle);
  run(1);
  // The drag asks for more than there is: the offset ends at content less window, 1000 - 400 =
  // 600.
  EXPECT_EQ(list.offset(), 600);
  // This tap reaches the game and clicks no row, although the content is longer than the window.
  EXPECT_TRUE(click(middle - Vec2(0, 200)));
  // At offset 600, row 9 spans 300 to 400 units below the list's top, which is the lowest quarter
  // of the window, and this tap falls in it.
  click(middle - Vec2(0, 140));
  EXPECT_THAT(clicks, ElementsAre("9"));
}

TEST_F(UiTest, ATextFieldKeepsTheKeyboardToItself) {
  auto& field = ui::group(root, "field").add<ui::TextField>();
  field.maxLength = 3;
  // The tab is dropped and the limit counts characters, not bytes: n, é and € fill the three
  // places and the emoji finds none. Backspace then takes the whole €, leaving "né". No call to
  // focus is needed, as a newly added field already has the keyboard.
  world().send(platform::TextEvent{"n\té€😀"});
  world().send(platform::KeyEvent{platform::Key::Backspace});
  world().send(platform::KeyEvent{platform::Key{'n'}});
  frame();
  EXPECT_EQ(field.text(), "né");
  EXPECT_FALSE(Input::keyDown('n'));

  // A hidden field gives the keyboard back, so the same key now reaches the game.
  field.object().hide();
  world().send(platform::KeyEvent{platform::Key{'n'}});
  frame();
  EXPECT_TRUE(Input::keyDown('n'));
}

TEST_F(UiTest, PastingTypesTheClipboardIntoTheFocusedFieldWithItsLimits) {
  auto& field = ui::group(root, "field").add<ui::TextField>();
  field.maxLength = 6;
  field.setText("ab");
  // The tab and the line break are dropped. After "ab" there is room for four characters, c, d, €
  // and the emoji, so "xyz" is cut off.
  sandbox().device.clipboard = "c\td\r\n€😀xyz";
  world().send(platform::KeyEvent{platform::Key::Paste});
  frame();
  EXPECT_EQ(field.text(), "abcd€😀");

  field.setText("");
  // With its field hidden, a paste must leave the text as it was.
  field.object().hide();
  world().send(platform::KeyEvent{platform::Key::Paste});
  frame();
  EXPECT_EQ(field.text(), "");
}

/// Where a one-line label's text lies across the screen, in pixels.
std::pair<float, float> textSpan(const ui::Label& label) {
  const Rect box = label.screenRect();
  // The text width is in the label's units and the box in pixels; their ratio converts one to the
  // other.
  const float width = label.textWidth() * box.width / label.rect().width;
  // The aligned share is the part of the free room that lies left of the text. With a box of 400,
  // a text of 100 and a share of 0.5, the text starts 150 pixels in.
  const float left = box.x + (box.width - width) * ui::alignedShare(label.style.align);
  return {left, left + width};
}

TEST_F(UiTest, AFieldsCaretStandsBeforeItsHintWhileEmptyAndThenAfterTheText) {
  float y = -300;
  for (const ui::Align align : {ui::Align::Left, ui::Align::Center, ui::Align::Right}) {
    // Stepping y before use puts the three boxes at -150, 0 and 150; at 96 units high they do not
    // overlap.
    Object& box = ui::group(root, "field", ui::at({0, y += 150}, {500, 96}));
    auto& field = box.add<ui::TextField>();
    const ui::TextStyle style{.size = 40, .align = align};
    field.placeholder = ui::label(box, "Hint", "Type a name", style, ui::stretch(28, 8, 28, 8)).object();
    field.label = ui::label(box, "Text", "", style, ui::stretch(28, 8, 28, 8));
    // The caret is a child of the label, so its place follows from the label's own rectangle and
    // alignment.
    field.caret = ui::image(field.label->object(), "Caret", "", ui::at({0, 0}, {3, 44}));
    frame();
    const float hintStart = textSpan(field.placeholder->require<ui::Label>()).first;
    Rect caret = field.caret->screenRect();
    // The caret ends left of the hint, yet starts no more than four caret widths before it, so it
    // neither covers the first letter nor strays.
    EXPECT_LT(caret.high().x, hintStart) << "align " << int(align);
    EXPECT_GT(caret.x, hintStart - 4 * caret.width) << "align " << int(align);

    field.setText("Robin");
    frame();
    caret = field.caret->screenRect();
    const float textEnd = textSpan(*field.label).second;
    EXPECT_GT(caret.x, textEnd) << "align " << int(align);
    EXPECT_LT(caret.x, textEnd + 3 * caret.width) << "align " << int(align);
  }
}

TEST_F(UiTest, WhileTypingALongNameTheFieldShowsItsEndAndTheCaretAndAtRestItsStart) {
  Object& box = ui::group(root, "field", ui::at({0, 0}, {500, 96}));
  auto& field = box.add<ui::TextField>();
  field.maxLength = 48;
  field.label = ui::label(box, "Text", "", {.size = 40}, ui::stretch(28, 8, 28, 8));
  field.caret = ui::image(field.label->object(), "Caret", "", ui::at({0, 0}, {3, 44}));
  // Taken once, since the label's rectangle stays put while the text inside it moves.
  const Rect room = field.label->screenRect();
  const float pixelsPerUnit = room.width / field.label->rect().width;
  // From the label's left, where the text ends in reading order.
  const auto end = [&] { return room.x + field.label->caretPosition(0) * pixelsPerUnit; };

  std::string hebrew;
  for (int letter = 0; letter < 30; ++letter) hebrew += "ש";
  // The names with W are longer than the limit of 48 and get cut to it; the Hebrew one has 30
  // letters. They cover a line that reads rightwards, a mixed one, and one that reads leftwards.
  for (const std::string& name : {std::string(56, 'W'), "שלום" + std::string(50, 'W'), hebrew}) {
    field.focus();
    field.setText("");
    world().send(platform::TextEvent{name});
    frame();
    const Rect caret = field.caret->screenRect();
    EXPECT_GE(caret.x, room.x) << name;
    EXPECT_LE(caret.high().x, room.high().x) << name;
    EXPECT_GE(end(), room.x) << name;
    EXPECT_LE(end(), room.high().x) << name;
    // The text is wider than its label, which shows that it was moved along to reveal its end
    // rather than shrunk or shortened.
    EXPECT_GT(field.label->textWidth(), field.label->rect().width) << name;
  }

  field.focus();
  field.setText(std::string(56, 'W'));
  frame();
  const float endWhileTyping = end();
  // A second field takes the focus on being added, which puts the first one at rest.
  ui::group(root, "other").add<ui::TextField>();
  frame();
  // At rest the text fits its label again, so its end lies further left than it did while typing.
  EXPECT_LE(field.label->textWidth(), field.label->rect().width);
  EXPECT_LT(end(), endWhileTyping);
}

TEST_F(UiTest, WhateverWayItsRunsReadALongNameBeingTypedShowsItsEndTheTextBeforeItAndTheCaret) {
  Object& box = ui::group(root, "field", ui::at({0, 0}, {500, 96}));
  auto& field = box.add<ui::TextField>();
  field.maxLength = 60;
  ui::Label& label = *(field.label = ui::label(box, "Text", "", {.size = 40}, ui::stretch(28, 8, 28, 8)));
  field.caret = ui::image(label.object(), "Caret", "", ui::at({0, 0}, {3, 44}));
  const auto times = [](std::string_view piece, int count) {
    std::string text;
    for (int each = 0; each < count; ++each) text += piece;
    return text;
  };

  // A long run followed by a short one that reads the other way, in both orders, with letters and
  // with digits. The place where typing goes on is then not simply the left or right edge of the
  // line.
  const std::string names[] = {times("ש", 44) + " Wo", times("ש", 44) + " 12", times("W", 44) + " שש",
                               "عبد الرحمن بن محمد بن عبد الله الهاشمي 2024"};
  for (const std::string& name : names) {
    field.focus();
    field.setText(name);
    frame();
    const float width = label.rect().width;
    // Makes sure that the name overflows, as otherwise the checks below would prove nothing.
    ASSERT_GT(label.textWidth(), width) << name;
    // The line as the label sets it, and the run being typed: the glyph read last, which ends where the line ends in
    // reading order, and those beside it that read the same way.
    const ui::TextLayout layout({name, label.rect().size(), label.style.size, false, true, false});
    const ui::TextLayout::Line& line = layout.lines.back();
    // Layout positions are multiples of the font size. Taking the line's end away from the place
    // where the label shows it gives the line's left edge in label units, which is negative once
    // the text has moved left.
    const float end = label.caretPosition(0), left = end - line.end * layout.size;
    // Glyph i reaches from edges[i] to edges[i + 1], so there is one edge more than there are
    // glyphs.
    std::vector<float> edges{0};
    std::optional<std::size_t> last;
    for (const Glyph& glyph : line.glyphs) {
      const float x = edges.back();
      // A glyph that reads leftwards ends at its left edge, any other at its right. With advances
      // 0.5 and 0.6 and a rightward end at 1.1, the second glyph matches. The comparison is exact,
      // so the advances have to be summed from the left, as here.
      if (line.endsLeftwards ? x == line.end : x + glyph.advance == line.end) last = edges.size() - 1;
      edges.push_back(x + glyph.advance);
    }
    ASSERT_TRUE(last) << name;
    const auto sameWay = [&](std::size_t at) { return line.glyphs[at].level == line.glyphs[*last].level; };
    std::size_t first = *last, after = *last + 1;
    while (first > 0 && sameWay(first - 1)) --first;
    while (after < line.glyphs.size() && sameWay(after)) ++after;
    // The whole run being typed has to lie within the label, not just its last glyph.
    EXPECT_GE(left + edges[first] * layout.size, 0) << name;
    EXPECT_LE(left + edges[after] * layout.size, width) << name;
    // Nor is more of the field left empty than the caret needs.
    const float caretRoom = 0.3f * layout.size + 0.01f;
    EXPECT_LE(left, caretRoom) << name;
    EXPECT_GE(left + line.width() * layout.size, width - caretRoom) << name;

    const Rect caret = field.caret->screenRect(), room = label.screenRect();
    EXPECT_GE(caret.x, room.x) << name;
    EXPECT_LE(caret.high().x, room.high().x) << name;
  }
}

TEST(TextLayout, EachRunReadsInItsOwnDirection) {
  // What the glyphs show from the left, each run that reads from the right turned round.
  const auto shown = [](const std::string& text) {
    const ui::TextLayout layout({text, {}, 32});
    std::u32string characters;
    for (const Glyph& glyph : layout.lines.front().glyphs) {
      // Glyphs come in order from the left, but one that joins several letters keeps them in
      // reading order, so right-to-left text is reversed within the glyph too.
      characters += glyph.rightToLeft() ? std::u32string(glyph.text.rbegin(), glyph.text.rend()) : glyph.text;
    }
    return encodeUtf8(characters);
  };
  // The first letter sets the direction of the line, so digits after Hebrew or Arabic stand at its
  // left. Brackets in a right-to-left run are mirrored: the closing one comes out leftmost, as an
  // opening one. Marks stay behind their letter.
  const std::pair<std::string, std::string> cases[] = {
      {"Ab😀שלום", "Ab😀םולש"},     {"Level 31 (a)", "Level 31 (a)"}, {"a שלום עולם b", "a םלוע םולש b"},
      {"שלום abc!", "!abc םולש"}, {"(שלום) 12", "12 (םולש)"},       {"مرحبا 123", "123 ابحرم"},
      {"สวัสดี", "สวัสดี"},           {"Zoe\u0308 12", "Zoe\u0308 12"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(shown(text), expected) << text;
}

TEST(TextLayout, NeverLeavesItsRoom) {
  // Among them are a word too long for the room, broken UTF-8 and an empty text, which must also
  // give a layout within bounds.
  const std::string texts[] = {
      "Level 31",      std::string(300, 'W'), "a few words that have to be set on several lines",
      "مرحبا بالعالم", "Привет 😀 \xFF\xC3",   ""};
  for (const std::string& text : texts) {
    for (const bool wrap : {false, true}) {
      const ui::TextLayout layout({text, {160, 70}, 32, wrap});
      EXPECT_LE(layout.width(), 160) << text;
      // A height of 70 takes two lines at the full size of 32, or four at 16.
      EXPECT_LE(layout.size * float(layout.lines.size()), 70) << text;
      // Text shrinks to half the requested size at most; whatever still does not fit has to be
      // cut.
      EXPECT_GE(layout.size, 16) << text;
    }
  }
}

TEST(TextLayout, CutsALongTextBetweenCharacters) {
  // However the limit falls inside the last character's bytes.
  for (const std::string last : {"ж", "€", "😀"}) {
    // The five leads shift the characters by a byte each. For the four-byte emoji, offset 4000
    // falls on the second and first byte of the second copy, then on the fourth, third and second
    // byte of the first.
    for (std::size_t lead = 3995; lead < 4000; ++lead) {
      const ui::TextLayout layout({std::string(lead, 'a') + last + last, {}, 32});
      std::u32string shown;
      for (const Glyph& glyph : layout.lines.front().glyphs) shown += glyph.text;
      // Half a character would decode to U+FFFD, the replacement character.
      EXPECT_EQ(shown.find(U'\uFFFD'), shown.npos) << lead << last;
      EXPECT_TRUE(decodeUtf8(std::string(lead, 'a') + last + last).starts_with(shown)) << lead << last;
    }
  }
}

TEST(TextLayout, ALongNameWhoseLettersJoinIsCutBetweenThemAndShowsAsMuchAsFits) {
  // Names with no space, as a ranking's row sets them: the letters of each join into pieces of many.
  const std::u32string arabic(60, U'\u0628'), hebrew(48, U'\u05E9');
  // These are views, so the two strings above have to outlive the array.
  const std::u32string_view names[] = {
      U"สมชายใจดีมีสุขสมบูรณ์รุ่งเรืองศรีสวัสดิ์มากมาย",
      arabic,
      hebrew,
      U"नमस्तेदुनियाकेलोगोकोस्वागतहैनमस्तेदुनियाकेलोगोकोस्वागतहै",
  };
  const Vec2 room(268, 38);
  for (const std::u32string_view name : names) {
    const std::string text = encodeUtf8(std::u32string(name));
    const ui::TextLayout layout({text, room, 30});
    ASSERT_EQ(layout.lines.size(), 1u) << text;
    std::vector<Glyph> read = layout.lines.front().glyphs;
    // Puts the glyphs in reading order, so that the ellipsis comes last for either direction.
    if (read.front().rightToLeft()) std::ranges::reverse(read);
    ASSERT_EQ(encodeUtf8(read.back().text), "…") << text;
    std::u32string shown;
    // Leaves out the ellipsis, which is not part of the name.
    for (const Glyph& glyph : read | std::views::take(read.size() - 1)) shown += glyph.text;
    EXPECT_TRUE(name.starts_with(shown)) << text;
    // Most of what the row has room for shows, and no mark is parted from its letter.
    EXPECT_GT(layout.width(), room.x * 0.8f) << text;
    EXPECT_LE(layout.width(), room.x) << text;
    // This is the first character cut off. Were it a non-spacing mark, the letter it belongs to
    // would show without it.
    EXPECT_NE(hb_unicode_general_category(hb_unicode_funcs_get_default(), name[shown.size()]),
              HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK)
        << text;
  }
}

TEST(TextLayout, BorrowsAFontForAScriptThatTheGameFontLacks) {
  const std::vector<Glyph> glyphs = shapeText(decodeUtf8("aЖ"), true);
  ASSERT_EQ(glyphs.size(), 2u);
  // Different faces show that the second letter came from another font than the first.
  EXPECT_NE(glyphs[0].face, glyphs[1].face);
  EXPECT_EQ(encodeUtf8(glyphs[1].text), "Ж");
  // A character that no font has, here one that is not assigned, also inside a run of letters that join.
  EXPECT_EQ(encodeUtf8(shapeText(U"\u0378", true).front().text), "?");
  std::vector<std::string> pieces;
  for (const Glyph& glyph : shapeText(U"\u05E9\u05E9\u05EB\u05E9\u05E9", true))
    pieces.push_back(encodeUtf8(glyph.text));
  // The unassigned character splits the joined run: five characters give three pieces, and its
  // neighbours on both sides still join in pairs.
  EXPECT_THAT(pieces, ElementsAre("\u05E9\u05E9", "?", "\u05E9\u05E9"));
}

}  // namespace
