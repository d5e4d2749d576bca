/*
 * Builds the club's buttons and signs and wires them to the game's components. The widgets are
 * made here and stored in the fields of MyTable or DancerController, through which those reach
 * them later. A table gets one pinned canvas with an upgrade button, whose faces are the progress,
 * the price and the ad offer, and beside that button a bubble for the earnings. TableGauge goes
 * the other way and reads the table while the game runs. The exit button sits on a canvas of its
 * own, which is not pinned to a place in the hall.
 */
#include "scenes/club/signs.hpp"

#include "engine/assets/resources.hpp"
#include "engine/ui/floating_text.hpp"
#include "game/house/dancer_controller.hpp"
#include "game/house/my_table.hpp"
#include "game/house/table_rules.hpp"
#include "scenes/flourish.hpp"
#include "scenes/style.hpp"

namespace scenes::club {
namespace {

using namespace engine::ui;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using style::Tone;

const Vec2 kSignSize{168, 68};

Object& addSign(Object& parent, engine::Camera& camera, Vec3 position, Vec2 size) {
  Canvas& sign = addCanvas(&parent, "Sign", style::kSignOrder);
  sign.pinned = true;
  sign.camera = camera;
  sign.size = size;
  sign.object().localPosition = position;
  return sign.object();
}

/// Shows how far a table's batch has come, and a crown in place of the arrow once it has no level to gain.
class TableGauge : public engine::Component {
 public:
  TableGauge(game::MyTable& table, Image& bar, Image& icon) : table_(table), bar_(bar), icon_(icon) {}

  void onLateFrame() override {
    // The fill is the share of the batch's time: 3 of 12 gives 0.25. The timer must not be 0 when
    // this runs.
    bar_->setFill(table_->currentTime / table_->timer);
    // The swap goes one way: nothing in this class puts the arrow back.
    if (table_->levelTable() >= game::kTopTableLevel) icon_->sprite = crown_;
  }

 private:
  engine::Ref<game::MyTable> table_;
  engine::Ref<Image> bar_, icon_;
  // Loaded once with the component, so that a frame costs no more than an assignment.
  engine::SpritePtr crown_ = engine::loadSprite("icons/crown");
};

/// Looks like a button, but leaves the taps to the one that it lies on.
Label& addOffer(Object& parent, std::string name, const char* face, const char* icon, std::string text) {
  Object& offer = image(parent, std::move(name), face, stretch()).object();
  style::picture(offer, "Icon", icon, at(kLeft, {36, 5}, {38, 38}));
  return label(offer, "Caption", std::move(text), style::heading(28), stretch(58, 4, 14, 14));
}

Object& addProgress(Object& parent, game::MyTable& table) {
  Object& info = group(parent, "Info");
  Image& fill = style::progressBar(info, "Bar", at({-20, 0}, {128, 42}), "ui/bar_fill_gold");

  // The table keeps this label to write its time into; "0" stands there until it does.
  table.txtTime = label(info, "Seconds", "0", style::heading(25), at({-26, 1}, {80, 36}));
  Object& knob = style::picture(info, "Upgrade", "ui/round_purple", at({56, 0}, {58, 62})).object();
  // The gauge needs both the bar and the icon inside the knob, so it is added after they exist.
  info.add<TableGauge>(table, fill, style::picture(knob, "Icon", "icons/arrow_up", at({0, 3}, {34, 34})));
  return info;
}

void addBubble(Object& sign, game::MyTable& table) {
  // The two effects sit on separate objects, popping in on the bubble and pulsing on the card
  // inside it, so that neither has to share an object with the other. UIMoney is the outer one,
  // which takes glow, card and text with it when shown or hidden.
  Object& bubble = style::popIn(group(sign, "Batch"));
  Object& gold = style::pulse(group(bubble, fmt::format("BtnGetMoney#{}", table.idTable), stretch(-4)));
  image(gold, "Glow", "ui/glow", stretch(-44), engine::withAlpha(style::kGold, 0.7f));
  image(gold, "Card", "ui/card_cream", stretch(4));
  style::picture(gold, "Coins", "ui/coin_pile", at(kLeft, {42, 10}, {76, 72}));
  table.txtMoney = label(gold, "Amount", "", style::ink(38), stretch(78, 4, 14, 8));
  table.BtnGetMoney = gold.add<Button>();
  table.UIMoney = bubble;
}

}  // namespace

// The table's idTable must be set before this call, because it goes into the names of both
// buttons: table 3 gets BtnUpgrade#3 and BtnGetMoney#3.
void addTableSigns(game::MyTable& table, engine::Camera& camera, Vec3 position) {
  Object& sign = addSign(table.object(), camera, position, kSignSize);
  Object& upgrade = group(sign, fmt::format("BtnUpgrade#{}", table.idTable));
  table.BtnUpgrade = upgrade.add<Button>();
  table.UIInfo = addProgress(upgrade, table);
  // The price is dereferenced unchecked, so the terms of the locked level must have one.
  const std::string price = std::to_string(*game::tableTerms(game::kLockedTable).price);
  // addOffer returns the caption; its parent is the whole offer, which is what the table has to
  // show or hide.
  table.UIAdd = addOffer(upgrade, "ForGold", "ui/button_green", "ui/coin", price).object().parent();
  table.UIAds = addOffer(upgrade, "ForAd", "ui/button_orange", "ui/ad_badge", "Open").object().parent();
  // Both offers stretch over the same button, so one has to be hidden while the other is seen; the
  // price comes first.
  table.UIAds->hide();
  addBubble(sign, table);

  // The table places its text in tenths of a metre, off to one side; this brings it back over the guests.
  Object& anchor = table.object().addChild("TextAnchor", {0.7f, -0.6f, -0.3f});
  // The scale sits on an anchor of its own, so that it shrinks the text's coordinates and not the
  // table: an offset of 10 becomes 1 m.
  anchor.localScale = Vec3(0.1f);
  auto& text = anchor.addChild("Earnings").add<FloatingText>();
  text.camera = camera;
  text.canvasOrder = style::kHudOrder + 20;
  text.unitsPerSize = 3.2f;
  table.SetMoneyText = text.object();
}

game::DancerController& addTipButtons(Object& parent, engine::Camera& camera, Vec3 position) {
  const Vec2 size{236, 76};
  Object& tips = group(addSign(parent, camera, position, size), "Tips");
  // The controller is added before its buttons, since the caption takes its price from it.
  auto& dancers = tips.add<game::DancerController>();
  dancers.BtnTip =
      style::textButton(tips, "BtnTip", fmt::format("Tip {}", dancers.price), Tone::Green, at({0, 0}, size), "music");
  style::iconOf(*dancers.BtnTip).setSprite("ui/coin");
  // Lies exactly over the tip button, with the same place and size, so the two are meant to be
  // shown in turn. The controller gets their objects as Tip and Ads for that.
  dancers.BtnAds = style::adButton(tips, "BtnAds", "Free tip", at({0, 0}, size));
  dancers.Tip = dancers.BtnTip->object();
  dancers.Ads = dancers.BtnAds->object();
  return dancers;
}

Button& addExitButton(Object& club) {
  // Unlike the signs, this canvas gets no camera or position; the button keeps to the top left of
  // its safe content.
  Object& hud = style::safeContent(addCanvas(&club, "ClubHud", style::kHudOrder).object());
  return style::wayBack(style::iconButton(hud, "BtnBack", "back", Tone::Purple,
                                          at(kTopLeft, style::kTopLeftSlot, style::kIconButtonSize)));
}

}  // namespace scenes::club
