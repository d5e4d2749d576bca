/*
 * Builds the screen on which the player picks among nine chests, three by three, with a row of
 * keys and the buttons below. addChestRoom() makes the stage and hands objects and controls to one
 * ChestPanelController, while addChest() gives each cell its own ChestController with pictures,
 * particles and an Animator. A click goes to the chest's controller, and the event in the Open
 * clip calls OpenReward(). The caller gets the root of the stage.
 */
#include <fmt/format.h>

#include "game/screens/chest_controller.hpp"
#include "game/screens/chest_panel_controller.hpp"
#include "game/screens/shop_items.hpp"
#include "scenes/screens/screen_parts.hpp"

namespace scenes::screens {

using namespace engine::ui;
using namespace style;
using engine::AnimationClip;
using engine::Ease;
using engine::Vec3;
using game::ChestController;
using game::ChestPanelController;
using Channel = AnimationClip::Channel;

namespace {

constexpr float kCellStep = 196;
const Vec2 kCellSize{184, 188};

AnimationClip showInClip() {
  return {.name = "ShowIn",
          .length = 0.3f,
          .tracks = {{"Model", Channel::Scale, {{0, Vec3(0.2f)}, {0.3f, Vec3(1), Ease::OutBack}}}}};
}

/// It rattles, crouches, and throws its lid off.
AnimationClip openClip() {
  const auto turn = [](float time, float degrees) { return AnimationClip::Key{time, {0, 0, degrees}}; };
  // The lid has stopped by 0.5 s and the model reaches its last scale at 0.55 s, which is when the
  // event brings on the reward. Moving the keys means moving the event too.
  return {.name = "Open",
          .length = 0.6f,
          .tracks = {{"Model", Channel::Rotation, {turn(0, 0), turn(0.06f, 9), turn(0.14f, -9), turn(0.22f, 0)}},
                     {"Model",
                      Channel::Scale,
                      {{0, Vec3(1)}, {0.22f, {1.14f, 0.84f, 1}}, {0.36f, {1.04f, 1.16f, 1}}, {0.55f, Vec3(1.1f)}}},
                     {"Lid", Channel::Position, {{0.24f, Vec3(0)}, {0.5f, {-8, 44, 0}, Ease::OutCubic}}},
                     {"Lid", Channel::Rotation, {turn(0.24f, 0), turn(0.5f, 16)}}},
          .events = {{0.55f, "OpenReward"}}};
}

// A coin thrown straight up at 620 against a gravity of 1500 turns after about 0.41 s, so even the
// shortest life of 0.6 s shows it falling.
engine::ParticleSettings coinSpray() {
  return {.sprite = engine::loadSprite("ui/coin"),
          .burst = 10,
          .lifetime = {0.6f, 0.9f},
          .spread = 45,
          .speed = {380, 620},
          .gravity = {0, -1500, 0},
          .size = {30, 44},
          .spin = {-200, 200}};
}

std::vector<engine::SpritePtr> rewardPictures() {
  // Money fills the whole list first, so indexes below kFirstDecorationSprite keep it. From there
  // on index i shows decoration i - kDecorationToSprite, and the controller has to pick its
  // sprites by the same offset.
  std::vector<engine::SpritePtr> pictures(ChestController::kSpriteCount, engine::loadSprite("bonus/Money"));
  for (int i = ChestController::kFirstDecorationSprite; i < ChestController::kSpriteCount; ++i) {
    pictures[i] = engine::loadSprite(game::ShopItem::decoration(i - ChestController::kDecorationToSprite).spritePath());
  }
  return pictures;
}

Object& addCard(Object& cell, std::string name) {
  Object& made = popIn(card(cell, std::move(name), stretch()));
  made.hide();
  return made;
}

ChestController& addChest(Object& board, int index) {
  // Index 0 gives (-1, 1), so (-196, 178) at the top left; index 5 gives (1, 0), so (196, -18) at
  // the right of the middle row.
  const Vec2 spot = Vec2(index % 3 - 1, 1 - index / 3) * kCellStep + Vec2(0, -18);
  // The well belongs to the board and not to the cell, so it stays visible while the cell is
  // hidden.
  inset(board, "Well", at(spot, kCellSize));
  Object& cell = group(board, fmt::format("chest#{}", index), at(spot, kCellSize));
  auto& chest = cell.add<ChestController>();
  cell.add<Button>().onClick(chest.owned(&ChestController::OnPointerClick));

  chest.OpenEffect = image(cell, "OpenEffect", "ui/glow", stretch(), engine::withAlpha(kGold, 0.3f)).object();
  // The clips find Model and Lid by these names, so a rename here must be made in their tracks as
  // well.
  chest.chest = group(cell, "Model", at({0, 0}, {150, 137}));
  image(*chest.chest, "Treasure", "ui/glow", at({0, 4}, {130, 90}), kGold);
  image(*chest.chest, "Lid", "bonus/chest_lid", stretch());
  image(*chest.chest, "Base", "bonus/chest_base", stretch());

  chest.reward = addCard(cell, "Reward");
  chest.rewardImage = picture(*chest.reward, "Picture", "bonus/Money", at({0, 0}, {100, 100}));
  chest.rewardText = label(*chest.reward, "Text", "", gold(40), at({0, 0}, {160, 52}));
  chest.item = addCard(cell, "Item");
  chest.itemImage = picture(*chest.item, "Picture", "", stretch(18));
  chest.fxStar = sparkles(cell, at({0, 10}, {150, 130})).object();
  chest.moneyFX = particles(cell, "Coins", at({0, 0}, {0, 0}), coinSpray());
  chest.sprites = rewardPictures();

  chest.anim = cell.add<engine::Animator>();
  chest.anim->add(showInClip());
  chest.anim->add(openClip());
  // The event's name is ignored, which works because OpenReward is the only event in the two
  // clips.
  chest.anim->onEvent = chest.owned([&chest](const std::string&) { chest.OpenReward(); });
  cell.hide();
  return chest;
}

void addKeysAndButtons(ChestPanelController& room, Object& content) {
  const Vec2 upper{0, -394}, lower{0, -510}, size{400, 104};
  room.keysDisplay = image(content, "Keys", "ui/pill", at(upper, {440, 100})).object();
  room.keysDisplay->require<Image>().sliceScale = 1.56f;
  for (int i = 0; i < 3; ++i) {
    popIn(picture(*room.keysDisplay, "Key", "bonus/key", at({float(i - 1) * 130, 0}, {116, 70})).object());
  }
  const auto bound = [&room](Button& button, void (ChestPanelController::*handler)()) -> Object& {
    button.onClick(room.owned(handler));
    return popIn(button.object());
  };
  room.getMoreKeysButton =
      bound(adButton(content, "getMoreKeysButton", "3 more keys", at(upper, size)), &ChestPanelController::GetMoreKeys);
  // Skip is offered only when there are no more keys to be had, so it takes that button's place.
  room.skipButton = bound(textButton(content, "skipButton", "Skip", Tone::Purple, at(upper, size)),
                          &ChestPanelController::btnContinute);
  // Skip and Continue run the same handler and differ only in name, place, label and colour.
  room.continueButton = bound(textButton(content, "btnContinute", "Continue", Tone::Green, at(lower, size)),
                              &ChestPanelController::btnContinute);
}

}  // namespace

Object& addChestRoom() {
  const auto [root, content] = addStage("ChestRoom");
  Object& board = panel(content, "Chests", at({0, 32}, {660, 720}));
  ribbon(content, "Pick a chest", headline(380), "ui/ribbon_gold");
  auto& room = board.add<ChestPanelController>();
  room.Canvas = root;
  for (int i = 0; i < 9; ++i) {
    room.chests.push_back(addChest(board, i));
    room.chests.back()->panel = room;
  }
  addKeysAndButtons(room, content);
  return root;
}

}  // namespace scenes::screens
