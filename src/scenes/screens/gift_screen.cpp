/*
 * Builds the gift panel: a wrapped box over rays, the reward that takes its place, and the buttons
 * to accept or decline. addBox() makes the box with its particle systems and fills a GiftOpen with
 * them. addGiftPanel() attaches a GiftController to the root, gives it that box, the win screen
 * and the buttons, and registers the root with the UI manager.
 */
#include "game/screens/complete_ui.hpp"
#include "game/screens/gift_controller.hpp"
#include "game/screens/ui_manager.hpp"
#include "scenes/screens/screen_parts.hpp"

namespace scenes::screens {

using namespace engine::ui;
using namespace style;

namespace {

engine::ParticleSettings smoke() {
  return {.sprite = engine::loadSprite("ui/puff"),
          .palette = {engine::kWhite, kLavender},
          .burst = 12,
          .lifetime = {0.45f, 0.8f},
          .spread = 180,
          .speed = {200, 620},
          .drag = 4,
          .size = {130, 220},
          .endScale = 1.5f,
          .fadeOut = 0.8f};
}

engine::ParticleSettings wrappingShreds() {
  return {.sprite = engine::loadSprite("ui/streamer"),
          .palette = {kPink, kGold},
          .burst = 22,
          .lifetime = {0.8f, 1.3f},
          .spread = 180,
          .speed = {400, 1000},
          .gravity = {0, -900, 0},
          .drag = 1.5f,
          .size = {22, 36},
          .spin = {-400, 400}};
}

game::GiftOpen& addBox(Object& content) {
  // A zero-sized group serves as the origin, so gift, reward and bursts share one centre and move
  // together if the group moves.
  Object& spot = group(content, "Box", at({0, 70}, {0, 0}));
  const Placement centre = at({0, 0}, {0, 0});
  auto& box = spot.add<game::GiftOpen>();
  rays(spot, at({0, 0}, {1000, 1000}), kPink);
  box.Gift = group(spot, "Gift", centre);
  // The pulse acts on the picture inside the group, which leaves the transform of box.Gift itself
  // untouched.
  pulse(picture(*box.Gift, "Wrapping", "gift/box", at({0, 0}, {340, 340})).object(), 0.04f, 0.5f);

  box.Reward = image(spot, "Reward", "shop/store_selected_skin", at({0, 0}, {400, 440})).object();
  box.Reward->require<Image>().sliceScale = 1.7f;
  image(*box.Reward, "Glow", "ui/glow", stretch(20), engine::withAlpha(engine::kWhite, 0.3f));
  box.UITube = picture(*box.Reward, "Skin", "", at({0, 50}, {290, 290}));
  label(*box.Reward, "Caption", "New glass!", gold(46), at(kBottom, {0, 84}, {340, 64}));
  sparkles(*box.Reward, at({0, 30}, {360, 340}));

  box.ShineFX = sparkles(spot, at({0, 0}, {420, 420}));
  box.SmokeFX = particles(spot, "Smoke", centre, smoke());
  box.BreakFX = particles(spot, "Shreds", centre, wrappingShreds());
  box.ConfettiFX = confettiBurst(spot, centre);
  return box;
}

}  // namespace

void addGiftPanel(game::UIManager& ui, game::CompleteUI& winScreen) {
  const auto [root, content] = addStage("GiftPanel");
  auto& gift = fadeIn(root).add<game::GiftController>();
  gift.CompleteUI = winScreen;
  gift.GiftOpen = addBox(content);
  // The pop-in is applied to the parent of what ribbon() returns, so that the ribbon grows
  // together with its text.
  popIn(*ribbon(content, "A gift for you!", headline(405)).object().parent());
  // BtnGetIt and BtnDone take the same spot, so they are meant to be shown one at a time.
  const Placement accept = at({0, -290}, kButtonSize);
  gift.BtnGetIt = adButton(content, "BtnGetIt", "Get it", accept);
  gift.BtnDone = textButton(content, "BtnDone", "Done", Tone::Green, accept);
  gift.BtnLoseIt = linkButton(content, "BtnLoseIt", "No, thanks", at({0, -410}, {300, 84}));
  for (const auto& button : {gift.BtnGetIt, gift.BtnDone, gift.BtnLoseIt}) popIn(button->object());
  ui.GiftPanel = root;
}

}  // namespace scenes::screens
