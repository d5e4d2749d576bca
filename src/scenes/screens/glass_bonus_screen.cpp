/*
 * Builds a bonus screen with three chests in a row and one button that claims for them all.
 * addChest() makes a cell that is button, Chest component, picture and amount in one.
 * addGlassBonus() puts three on the panel, registers them with the GlassBonus on the root and then
 * links each back to the claim button, this screen and the chest room passed in.
 */
#include <fmt/format.h>

#include "game/screens/glass_bonus.hpp"
#include "scenes/screens/screen_parts.hpp"

namespace scenes::screens {

using namespace engine::ui;
using namespace style;

namespace {

/// Half of them pay; the rest are garnish.
constexpr const char* kReveals[] = {"Money", "Money", "Money", "Lime", "Cherry", "Ice"};

game::Chest& addChest(Object& row, const char* name, int id) {
  // Ids 0 to 2 give x offsets of -204, 0 and 204 and delays of 0, 0.08 and 0.16 s, so the chests
  // appear from left to right.
  Object& slot = popIn(group(row, "Slot", at({float(id - 1) * 204, 4}, {0, 0})), 0.08f * float(id));
  Button& cell = button(slot, name, "shop/store_locked_skin", at({0, 0}, {192, 250}));
  auto& chest = cell.object().add<game::Chest>();
  chest.id = id;
  image(cell.object(), "Glow", "ui/glow", at({0, 16}, {190, 190}), engine::withAlpha(kGold, 0.3f));
  chest.chestSpr = picture(cell.object(), "Picture", "bonus/Chest", at({0, 18}, {156, 146}));
  // Periods of 1.8, 2.05 and 2.3 keep the pictures from bobbing in step.
  bob(chest.chestSpr->object(), 5, 1.8f + 0.25f * float(id));
  chest.iconQ = label(cell.object(), "Amount", "", gold(46), at(kBottom, {0, 50}, {170, 60}));
  for (const char* reveal : kReveals) chest.sprites.push_back(engine::loadSprite(fmt::format("bonus/{}", reveal)));

  engine::ParticleSystem& burst = sparkleBurst(slot, at({0, 18}, {0, 0}));
  cell.onClick(burst.owned(&engine::ParticleSystem::play));
  return chest;
}

}  // namespace

Object& addGlassBonus(Object& chestRoom) {
  const auto [root, content] = addStage("GlassBonus");
  auto& bonus = root.add<game::GlassBonus>();
  rays(content, at({0, -30}, {1000, 1000}), kSky);
  // With playOnEnable set on the returned system, the confetti bursts when the screen is enabled
  // and needs no call.
  confettiBurst(content, at({0, 200}, {0, 0})).settings.playOnEnable = true;
  popIn(*ribbon(content, "On the house!", headline(385), "ui/ribbon_blue").object().parent());
  label(content, "Hint", "Open all three chests, then claim your gold", body(34), at({0, 236}, {480, 96}));

  Object& row = panel(content, "Chests", at({0, -30}, {684, 340}));
  bonus.chests = {addChest(row, "btnOpenChest1", 0), addChest(row, "btnOpenChets2", 1),
                  addChest(row, "btnOpenChets3", 2)};
  bonus.btnOpenChest1 = bonus.chests[0]->object().get<Button>();
  bonus.btnOpenChets2 = bonus.chests[1]->object().get<Button>();
  bonus.btnOpenChets3 = bonus.chests[2]->object().get<Button>();

  // One button claims for all three.
  Button& claim = textButton(content, "btnClaim", "Claim", Tone::Green, at({0, -350}, kButtonSize));
  for (const auto& chest : bonus.chests) {
    chest->btnClaim = claim;
    chest->glassBonus = root;
    chest->mainMenu = chestRoom;
  }
  return root;
}

}  // namespace scenes::screens
