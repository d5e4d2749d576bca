/*
 * Builds the form that asks for the player's name, the spinner shown while a name is checked, and
 * the three messages for a name that is taken, a name that is missing and a lost connection. The
 * EnterName component on the form holds the field, the buttons and the messages, and each message
 * points back to it. Form, spinner and messages are all left hidden for other code to show.
 */
#include "game/ranking/daily_level.hpp"
#include "game/ranking/enter_name.hpp"
#include "scenes/ads/native_slot.hpp"
#include "scenes/flourish.hpp"
#include "scenes/ranking/ranking.hpp"
#include "scenes/style.hpp"

namespace scenes::ranking {

using namespace engine::ui;
using namespace style;

namespace {

// Shared by the form and the messages, so that OK stands at the same height above the bottom of
// either panel.
const Placement kConfirm = at(kBottom, {0, 100}, {340, 108});

// The typed text and the placeholder get the same inset, so typing starts where the faint text
// stood. The caret is a child of the text's label and is placed relative to it.
TextField& addField(Object& parent, const Placement& place) {
  Object& box = image(parent, "NameField", "ui/text_field", place).object();
  auto& field = box.add<TextField>();
  field.maxLength = 48;
  const Placement inside = stretch(28, 8, 28, 8);
  TextStyle faint = ink(36);
  faint.color.a = 0.35f;
  field.placeholder = label(box, "Placeholder", "Type a name", faint, inside).object();
  field.label = label(box, "Text", "", ink(40), inside);
  field.caret = image(field.label->object(), "Caret", "", at({0, 0}, {3, 44}), kInk);
  return field;
}

// Covers the form with a dim sheet and a card while the name is checked. LoadingName sits on the
// root, so hiding the root hides the whole spinner with it.
Object& addSpinner(Object& parent) {
  Object& root = group(parent, "AdsLoading");
  fadeIn(dim(root).object());
  Object& note = popIn(card(root, "Card", at({0, 100}, {520, 300})));
  // Mirrored, because it is turned anticlockwise.
  Object& mirror = group(note, "Mirror", at({0, 44}, {120, 120}));
  // The flip is on a parent, not on the wheel, so the wheel's own rotation happens inside it: a
  // quarter turn anticlockwise shows as a quarter turn clockwise.
  mirror.localScale.x = -1;
  root.add<game::LoadingName>().wheel = image(mirror, "Spinner", "ui/spinner", stretch()).object();
  label(note, "Status", "Checking your name...", heading(36), at({0, -72}, {450, 56}));
  root.hide();
  return root;
}

// Makes the message a sibling of the form and not its child, so it can be shown while the form is
// hidden. The form's object must already have its parent.
Object& addMessage(game::EnterName& names, std::string name, std::string title, std::string_view art,
                   std::string text) {
  Object& root = group(*names.object().parent(), std::move(name));
  Object& board = dialog(root, std::move(title), {600, 580}).panel;
  picture(board, "Picture", art, at(kTop, {0, -190}, {240, 180}));
  label(board, "Text", std::move(text), body(32), at(kTop, {0, -345}, {500, 100}));
  auto& message = root.add<game::EnterNewName>();
  // A message's only answer is its close.
  message.BtnOke = wayBack(textButton(board, "BtnOke", "OK", Tone::Green, kConfirm));
  // The way back to the form that this message belongs to.
  message.Entername = names.object();
  root.hide();
  return root;
}

}  // namespace

void addNamePanels(game::DailyLevel& daily) {
  Object& root = group(daily.object(), "EnterName");
  auto& names = root.add<game::EnterName>();
  const Dialog form = dialog(root, "Your name", {620, 620}, "btn_Close");
  // Raised by 130, so the 620 high panel ends 180 below the middle and leaves room for the native
  // slot centred at -320.
  form.panel.localPosition.y = 130;
  picture(form.panel, "Picture", "ranking/name_tag", at(kTop, {0, -170}, {210, 150}));
  label(form.panel, "Text", "What shall the ranking call you?", body(30), at(kTop, {0, -280}, {520, 48}));
  names.NameField = addField(form.panel, at(kTop, {0, -372}, {500, 96}));
  names.btn_Oke = textButton(form.panel, "btn_Oke", "OK", Tone::Green, kConfirm);
  names.btn_Close = form.close;

  auto& switcher = root.add<zuvizi::sdk::AdsNativeSwitcher>();
  switcher.customized = true;
  switcher.adsNativeWrapper =
      addNativeSlot(root, zuvizi::sdk::E_PlacementNative::nt_profile, at({0, -320}, kWideNativeSlot)).object();
  // Hidden on its own, so that showing the form does not bring up the slot with it.
  switcher.adsNativeWrapper->hide();
  // Added as the form's last child, so its dim sheet lies over the field, the buttons and the
  // slot.
  names.AdsLoading = addSpinner(root);
  root.hide();

  daily.EnterName = names;
  // Made after the form, from which addMessage takes the parent. This message and the next are
  // stored in both components; the one for a lost connection is kept in `names` alone, and the
  // daily HUD reaches it through there.
  daily.NameExist = names.NameExist = addMessage(names, "NameExist", "Name taken", "ranking/name_taken",
                                                 "Somebody already goes by that name. Please choose another.");
  daily.NameEmpty = names.NameEmpty =
      addMessage(names, "NameEmpty", "No name yet", "ranking/name_blank", "Please type a name to join the ranking.");
  names.NoConnection = addMessage(names, "NoConnection", "No connection", "menu/offline",
                                  "The ranking cannot be reached. Check your connection and try again.");
}

}  // namespace scenes::ranking
