/*
 * Lays out the screen that lies over the room: the title, the menu and promo buttons, the decorate
 * button and a play button for each mode. `buildRoomScreen` puts them under a single root, which
 * three controllers hold in common, and gives the controllers the buttons and labels they work
 * with. Presses on the play and decorate buttons go to `cameraTransition` through callbacks made
 * with `trip.owned`. Whether decorating looks locked follows from the tint of its button.
 */
#include "game/house/bg_controller.hpp"
#include "game/house/camera_transition.hpp"
#include "game/screens/ui_manager.hpp"
#include "game/screens/ui_scene_view_conreoller.hpp"
#include "scenes/flourish.hpp"
#include "scenes/room/panels.hpp"
#include "scenes/shell/promo_tiles.hpp"
#include "scenes/style.hpp"

namespace scenes::room {
namespace {

using namespace engine::ui;
using engine::Object;
using engine::rgb;
using engine::Vec2;
using game::cameraTransition;

const Vec2 kPlayButtonSize{340, 168};
// The decorate button is placed from this too, 130 higher, so the two rows move together.
constexpr float kPlayButtonY = 98;

struct PlayButton {
  const char *control, *title, *rule, *face, *picture;
  std::uint32_t edge;
  // Called on the shared `trip` when the button is pressed.
  void (cameraTransition::*start)();
};

/// By `cameraTransition::Mode`.
constexpr PlayButton kPlayButtons[] = {
    {"_classic", "Classic", "Pour onto any colour", "ui/button_blue", "room/mode_classic", 0x124c9c,
     &cameraTransition::_classic},
    {"_newmode", "Match", "Pour onto the same colour", "ui/button_green", "room/mode_match", 0x0f6e30,
     &cameraTransition::_newmode},
};

TextStyle lettering(float size, std::uint32_t edge) {
  return {.size = size, .align = Align::Left, .shadow = rgb(edge), .outline = rgb(edge)};
}

/// Gives the label of its level number.
Label& fillPlayButton(Object& face, const PlayButton& look) {
  style::picture(face, "Picture", look.picture, at(kTopLeft, {68, -56}, {84, 84}));
  label(face, "Title", look.title, lettering(48, look.edge), at(kTopLeft, {222, -42}, {200, 56}));
  TextStyle level = lettering(27, look.edge);
  level.color = rgb(0xfff2a8);
  label(face, "LevelWord", "Level", level, at(kTopLeft, {162, -83}, {76, 34}));

  Image& strip = image(face, "Strip", "ui/pill_white", across(kBottom, 44, 36, 16), rgb(look.edge, 0.6f));
  label(strip.object(), "Rule", look.rule, {.size = 22}, stretch(10, 0, 10, 2));
  // The number is a label apart from the word "Level", so it can be rewritten alone.
  return label(face, "Level", "1", level, at(kTopLeft, {256, -83}, {110, 34}));
}

/// Tells from which level the room can be decorated, until its button has lost its grey.
class LockNotice : public engine::Component {
 public:
  engine::Ref<Object> locked, open;

  void onLateFrame() override {
    // The tint is the state of the lock: exact white is open, and any other colour, however near
    // to white, counts as locked.
    open->setActive(object().widget()->color == engine::kWhite);
    // Follows the flag that was just set, so one face shows and the other does not.
    locked->setActive(!open->activeSelf());
  }
};

Button& addDecorateButton(Object& screen) {
  const Placement place = at(kBottom, {0, kPlayButtonY + 130}, {248, 80});
  Button& decorate = button(screen, "buttonDeco", "ui/button_pink", place);
  // Starts out grey, which `LockNotice` reads as locked.
  decorate.widget().color = rgb(0x878787);

  // Both faces lie on the same part of the button, and `LockNotice` shows one at a time.
  const auto face = [&](const char* icon, const char* caption) -> Object& {
    Object& content = group(decorate.object(), caption);
    style::picture(content, "Icon", icon, at({-80, 6}, {44, 44}));
    label(content, "Caption", caption, style::heading(32), at({28, 6}, {156, 44}));
    return content;
  };
  auto& notice = decorate.object().add<LockNotice>();
  notice.open = face("icons/sofa", "Decorate");
  notice.locked = face("icons/lock", "At level 5");
  return decorate;
}

void addTitle(Object& screen) {
  Object& title = group(screen, "Title", at(kTopLeft, {290, -70}, {330, 90}));
  label(title, "Name", "Pourhouse", style::gold(60), stretch());
  style::sparkles(title, stretch());
}

}  // namespace

void buildRoomScreen(Object& canvas, const Controllers& controllers) {
  auto& [trip, decorator, ui] = controllers;
  Object& root = group(canvas, "RoomScreen");
  // All three get the same root, so hiding it through one of them hides the screen for the others.
  trip.UISceneview = decorator.UISceneView = ui.UISceneView = root;
  Object& screen = style::safeContent(root);
  addTitle(screen);

  const Placement corner = at(kTopLeft, style::kTopLeftSlot, style::kIconButtonSize);
  ui.menuBtn1 = style::iconButton(screen, "menuBtn1", "menu", style::Tone::Purple, corner);
  addPromoButton(screen, at(kTopLeft, style::kTopLeftSlot - Vec2(0, 124), {100, 104}));
  decorator.buttonDeco = addDecorateButton(screen);
  decorator.buttonDeco->onClick(trip.owned(&cameraTransition::Show_panel_deco_preview));

  auto& modes = root.add<game::uiSceneViewConreoller>();
  for (const auto mode : {cameraTransition::kClassic, cameraTransition::kNewMode}) {
    const PlayButton& look = kPlayButtons[mode];
    // Half a width plus 7 gives x = -177 and 177, which leaves a gap of 14 between the buttons.
    const float x = (kPlayButtonSize.x / 2 + 7) * (mode == cameraTransition::kClassic ? -1.f : 1.f);
    Button& play = button(screen, look.control, look.face, at(kBottom, {x, kPlayButtonY}, kPlayButtonSize));
    play.onClick(trip.owned(look.start));
    modes.button[mode] = play;
    // Both components hold the same label, so a number written through one is what the other has.
    modes.level[mode] = trip.mode[mode] = fillPlayButton(play.object(), look);
  }
  // The labels must be in `modes.level` before their texts are updated, so this waits for the loop
  // to end.
  modes.UpdateTextLevelClassic();
  modes.UpdateTextLevelNewmod();
}

}  // namespace scenes::room
