/*
 * Defines how the shell's popups are built: age, language, rating, update and no connection.
 * registerShellPopups pairs each resource name with a function that fills an empty root. Such a
 * function makes the dialog through addDialog, adds the controlling component to the root and
 * stores the widgets in that component's fields. Most button behaviour is left to those
 * components; handlers are attached here only where a click needs a direct link.
 */
#include "engine/engine.hpp"
#include "scenes/flourish.hpp"
#include "scenes/shell/shell.hpp"
#include "scenes/style.hpp"
#include "sdk/platform/flag_manager.hpp"
#include "sdk/shell/localisation/text_mutil.hpp"
#include "sdk/shell/popups/language_and_age.hpp"
#include "sdk/shell/popups/popup_no_connection_ctr.hpp"
#include "sdk/shell/popups/rate_popups.hpp"
#include "sdk/shell/popups/update_game_controller.hpp"

namespace scenes {
namespace {

using namespace engine::ui;
using namespace zuvizi::sdk;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using style::Tone;

/// The dialog is the root's one child, which the shell shrinks on a tablet; its dim is wide enough for that.
style::Dialog addDialog(Object& root, std::string title, Vec2 size, std::string closeName = {}) {
  // The root fills its parent and the dialog reaches 200 past it on every side. With a screen 800
  // wide the dialog is 1200, so even at 0.7 of its size it spans 840 and the dim still reaches the
  // edges.
  root.add<Widget>().place(stretch());
  return style::dialog(group(root, "Dialog", stretch(-200)), std::move(title), size, std::move(closeName));
}

Button& addMainButton(Object& panel, std::string name, std::string text) {
  return style::textButton(panel, std::move(name), std::move(text), Tone::Green,
                           at(kBottom, {0, 108}, style::kButtonSize));
}

Label& addMessage(Object& panel, std::string text, float y, float height) {
  return label(panel, "Message", std::move(text), style::body(32), across(kTop, y, height, 56));
}

// Used for the title and question of the age popup; the other captions in these popups are plain
// text.
void localise(Label& text, std::string key) { text.object().add<TextMutil>().key = std::move(key); }

/// A white icon on a disc, with a glow.
void addEmblem(Object& panel, std::string_view icon, std::string_view disc) {
  image(panel, "Glow", "ui/glow", at(kTop, {0, -190}, {320, 320}), engine::withAlpha(style::kLavender, 0.35f));
  Object& emblem = style::picture(panel, "Emblem", disc, at(kTop, {0, -190}, {150, 160})).object();
  style::picture(emblem, "Icon", icon, at({0, 6}, {92, 92}));
  style::bob(emblem, 5);
}

void fillAgePopup(Object& root) {
  const style::Dialog dialog = addDialog(root, "Welcome!", {600, 740});
  Object& panel = dialog.panel;
  image(panel, "Glow", "ui/glow", at(kTop, {0, -180}, {340, 300}), engine::withAlpha(style::kGold, 0.3f));
  style::picture(panel, "Cake", "shell/cake", at(kTop, {0, -180}, {200, 166}));
  localise(dialog.title, "age_title");
  localise(label(panel, "Question", "How old are you?", style::heading(44), across(kTop, -320, 64, 50)),
           "age_question");

  auto& picker = root.add<ChooseAgeCtr>();
  Object& well = style::inset(panel, "Age", at(kTop, {0, -450}, {220, 140}));
  picker.Agetxt = label(well, "Agetxt", "---", style::gold(84), stretch(12));
  picker.LeftBtn = style::roundButton(panel, "LeftBtn", "minus", Tone::Purple, at(kTop, {-186, -450}, {104, 112}));
  picker.RightBtn = style::roundButton(panel, "RightBtn", "plus", Tone::Purple, at(kTop, {186, -450}, {104, 112}));
  picker.ConfirmBtn = addMainButton(panel, "ConfirmBtn", "Confirm");
  // The same button goes to both components: it confirms for the picker and closes for the
  // wrapper. It must be stored in the picker before it is read here.
  root.add<WrapperChoiseAge>().btClose = picker.ConfirmBtn;
}

// `code` names the language and `flag` picks the picture. They are kept apart because they can
// differ: "pt" is shown with "br", and "vi" with "vn".
struct Language {
  const char* code;
  const char* flag;
  const char* name;
};
constexpr Language kLanguages[] = {{"en", "us", "English"}, {"es", "es", "Español"},   {"fr", "fr", "Français"},
                                   {"de", "de", "Deutsch"}, {"pt", "br", "Português"}, {"it", "it", "Italiano"},
                                   {"tr", "tr", "Türkçe"},  {"vi", "vn", "Tiếng Việt"}};

void fillLanguagePopup(Object& root) {
  Object& panel = addDialog(root, "Language", {640, 780}).panel;
  auto& list = root.add<ChooseLanguageCtr>();
  Ref<Object> tick;
  for (int i = 0; i < std::ssize(kLanguages); ++i) {
    const Language& language = kLanguages[i];
    // Two columns, filled row by row. Entry 5 is odd, so it goes to the right at 140, and 5 / 2 =
    // 2 puts it at -160 - 232 = -392.
    const Vec2 place{i % 2 ? 140 : -140, -160 - 116 * (i / 2)};
    // The language code is kept in the row's name. The click handler below only moves the tick and
    // does not pass the code on.
    Object& row = style::card(panel, fmt::format("Language#{}", language.code), at(kTop, place, {272, 108}));
    Image& flag = style::picture(row, "Flag", "", at(kLeft, {56, 4}, {64, 48}));
    // The list keeps each sprite in the order of kLanguages, and the row's image takes it from the
    // element just added. "us" is passed along as the second flag name.
    flag.sprite = list.sprites.emplace_back(FlagManager::Instance().getFlagSprite(language.flag, "us"));
    label(row, "Name", language.name, style::aligned(style::heading(30), Align::Left), stretch(100, 0, 18, 8));

    // One tick serves all the rows. It is made in the first row, so English starts out marked, and
    // it must exist before the handler below copies the reference.
    if (!tick) tick = style::picture(row, "Tick", "ui/tick", at(kTopRight, {-14, -14}, {46, 46})).object();
    auto& choose = row.add<Button>();
    // With `false` the tick keeps its local placement, so it lands in the same corner of the new
    // row. `row` is a scene object that outlives the loop, and the handler is tied to the button
    // on that row.
    choose.onClick(choose.owned([tick, &row] { tick->setParent(&row, false); }));
  }
  list.DoneBtn = addMainButton(panel, "DoneBtn", "Done");
  root.add<WrapperChoiseLang>().btClose = list.DoneBtn;
}

void fillRatePopup(Object& root) {
  const style::Dialog dialog = addDialog(root, "Rate us", {620, 560}, "Close");
  addMessage(dialog.panel, "Enjoying the Pourhouse?\nLeave us a tip in stars.", -170, 110);

  auto& rate = root.add<PopupRateCtl>();
  // The component has five separately named buttons; pointers to them let one loop fill them all.
  // The table must have at least kStarCount entries, in order from left to right.
  Ref<Button>* const buttons[] = {&rate.star1, &rate.star2, &rate.star3, &rate.star4, &rate.star5};
  for (int i = 0; i < PopupRateCtl::kStarCount; ++i) {
    // Centred on the third star: i = 0 gives -208, i = 2 gives 0 and i = 4 gives 208.
    const Placement place = at(kTop, {(i - 2) * 104, -300}, {100, 100});
    Button& star = button(dialog.panel, fmt::format("star{}", i + 1), "ui/star_2", place);
    // The lit star lies over the button's own star and is stored under the same index, so
    // `stars[0]` belongs to `star1`.
    rate.stars[i] = style::popIn(style::picture(star.object(), "Lit", "ui/star", stretch()).object());
    *buttons[i] = star;
  }
  rate.Rate = addMainButton(dialog.panel, "Rate", "Rate");
  rate.Close = dialog.close;
}

void fillUpdatePopup(Object& root) {
  const style::Dialog dialog = addDialog(root, "New version", {600, 660}, "btClose");
  addEmblem(dialog.panel, "icons/download", "ui/round_blue");

  auto& update = root.add<UpdateGameController>();
  update.txtTitle = dialog.title;
  update.txtDes = addMessage(dialog.panel, "A fresh batch of Pourhouse is ready for you in the store.", -380, 180);
  // The component takes the close button's object, not the button, so it can show or hide the
  // whole thing. The button comes from the close name passed to addDialog.
  update.btClose = dialog.close->object();
  dialog.close->onClick(update.owned(&UpdateGameController::onclickClose));
  addMainButton(dialog.panel, "onClickUpdate", "Update").onClick(update.owned(&UpdateGameController::onClickUpdate));
  // Unlike the other popups here, this one starts hidden and has to be shown by its owner.
  root.hide();
}

void fillNoConnectionPopup(Object& root) {
  const style::Dialog dialog = addDialog(root, "", {600, 660});
  addEmblem(dialog.panel, "icons/wifi_off", "ui/round_orange");

  auto& notice = root.add<PopupNoConnectionCtr>();
  notice.title = dialog.title;
  notice.msgtxt = addMessage(dialog.panel, "", -380, 180);
  // OK hides the root and does not destroy it, so the same popup can be shown again with a new
  // title and message.
  style::wayBack(addMainButton(dialog.panel, "OkBtn", "OK")).onClick(root.owned(&Object::hide));
}

}  // namespace

// Each key is the component's own kResource, so a popup is found under the name its class
// declares. A new popup needs both a fill function and a line here.
void registerShellPopups() {
  engine::registerTemplate(WrapperChoiseAge::kResource, fillAgePopup);
  engine::registerTemplate(WrapperChoiseLang::kResource, fillLanguagePopup);
  engine::registerTemplate(PopupRateCtl::kResource, fillRatePopup);
  engine::registerTemplate(UpdateGameController::kResource, fillUpdatePopup);
  engine::registerTemplate(PopupNoConnectionCtr::kResource, fillNoConnectionPopup);
}

}  // namespace scenes
