/*
 * Builds the loading splash: a night bar where a shaker fills a row of tubes in step with the
 * progress bar. `fillSplash` puts the picture under "Art" and the bar beside it on the root, and
 * gives the same bar image to the loading controller and to the bartender, which reads its fill
 * every frame. When loading finishes, the curtain takes the picture out of the splash and fades
 * it.
 */
#include "engine/engine.hpp"
#include "scenes/flourish.hpp"
#include "scenes/shell/shell.hpp"
#include "scenes/style.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/splash_loading_ctr.hpp"

namespace scenes {
namespace {

using namespace engine::ui;
using engine::Color;
using engine::Object;
using engine::Ref;
using engine::rgb;
using engine::Vec2;
using zuvizi::sdk::SDKManager;
using zuvizi::sdk::SplashLoadingCtr;

// Heights are from the middle of the screen.
constexpr float kCounterTop = -385;
constexpr float kTubeFoot = kCounterTop - 22, kTubeSpacing = 108;
constexpr float kSpoutHeight = kTubeFoot + 268;
const Vec2 kTubeSize{80, 220}, kLiquidSize{52, 184};
constexpr float kLiquidFoot = 6;
const Color kDrinks[] = {rgb(0xff4fa8), rgb(0xff8f1f), rgb(0xffda2f), rgb(0x73f54f), rgb(0x3bb4ff)};
constexpr int kTubeCount = std::size(kDrinks);

// Takes a fraction so that the shaker can be between tubes: 0 gives -216, 1.5 gives -54 and 4
// gives 216.
float tubeX(float index) { return (index - (kTubeCount - 1) / 2.f) * kTubeSpacing; }

/// Pours a round as the bar fills: the shaker goes from tube to tube, and is done as the game comes up.
class Bartender : public engine::Component {
 public:
  struct Tube {
    Ref<Widget> level;
    Ref<engine::ParticleSystem> sparkles;
    bool full = false;
  };

  Ref<Image> bar, stream;
  Ref<Object> shaker;
  std::vector<Tube> tubes;

  void onEnable() override { onFrame(); }

  void onFrame() override {
    constexpr float kFillAtLastDrop = 0.84f, kPouringShare = 0.68f;
    // The bar is set last, after the stream, the tubes and the shaker, so this guards those too
    // while the splash is being built.
    if (!bar) return;
    // Runs from 0 to 4.68: the whole part is the tube in turn, and the rest is pouring up to 0.68
    // and moving on after that. At a fill of 0.42 it is 2.34, so two tubes are full and the third
    // is half full. The cap keeps `current` at 4, the last index.
    const float turns = std::min(bar->fill() / kFillAtLastDrop, 1.f) * (kTubeCount - 1 + kPouringShare);
    for (int i = 0; i < kTubeCount; ++i) fill(tubes[i], (turns - float(i)) / kPouringShare);

    const int current = static_cast<int>(turns);
    const float travel = glm::smoothstep(kPouringShare, 1.f, turns - float(current));
    const float hop = std::sin(travel * engine::kPi);
    shaker->localPosition = {tubeX(float(current) + travel), kSpoutHeight + 10 * hop, 0};
    shaker->localRotation = engine::euler(0, 0, -116 + 24 * hop);

    // Needs the levels set above: the stream hangs from the spout to the surface, 262 long over an
    // empty tube and 78 over a full one.
    const float surface = kTubeFoot + kLiquidFoot + tubes[current].level->size.y;
    stream->object().localPosition = {tubeX(float(current)), kSpoutHeight, 0};
    stream->size.y = kSpoutHeight - surface;
    stream->color = kDrinks[current];
    stream->alpha = tubes[current].full ? 0 : 1;
  }

 private:
  static void fill(Tube& tube, float share) {
    tube.level->size.y = std::clamp(share, 0.f, 1.f) * kLiquidSize.y;
    // `full` is not cleared again, so the sparkles play once even if the bar falls back.
    if (share > 0.999f && !std::exchange(tube.full, true)) tube.sparkles->play();
  }
};

/// Lets the picture dissolve over the game when the splash, and its bar with it, goes.
class Curtain : public engine::Component {
 public:
  void onCreate() override { SDKManager::CBFinishloadDing().add(owned(&Curtain::lift)); }

 private:
  void lift() {
    constexpr float kSeconds = 0.3f;
    // Leaves the splash first, so that the picture outlasts it. The splash must have a parent of
    // its own.
    object().setParent(object().parent()->parent(), false);
    // The fading picture still covers the game, and would swallow its first taps.
    for (Widget* part : object().allInChildren<Widget>()) part->blocksTaps = false;
    engine::tween::fade(*object().widget(), 0, kSeconds).unscaled().onComplete(owned([this] { object().destroy(); }));
  }
};

Bartender::Tube addTube(Object& parent, int index) {
  const Color drink = kDrinks[index];
  const float x = tubeX(float(index));
  image(parent, "Pool", "ui/glow", at({x, kTubeFoot + 2}, {150, 34}), engine::withAlpha(drink, 0.55f));
  Object& tube = group(parent, "Tube", at({x, kTubeFoot + kTubeSize.y / 2}, kTubeSize));
  // Starts with no height and grows from the foot. It clips the full-sized liquid inside, so the
  // drink is uncovered and not stretched.
  auto& level = add(tube, "Level", {kBottom, kBottom, {0, kLiquidFoot}, {kLiquidSize.x, 0}, kBottom});
  level.clips = true;
  image(level.object(), "Liquid", "shell/tube_liquid", {kBottom, kBottom, {0, 0}, kLiquidSize, kBottom}, drink);
  image(tube, "Glass", "shell/tube_glass", stretch());
  engine::ParticleSystem& sparkles = style::sparkleBurst(tube, at(kTop, {0, -10}, {0, 0}));
  sparkles.settings.burst = 7;
  sparkles.settings.size = {14, 30};
  return {level, sparkles};
}

Bartender& addRound(Object& art) {
  image(art, "Counter", "shell/counter", {{0, 0}, {1, 0.5f}, {0, kCounterTop}, {0, kCounterTop}, kTop});
  auto& bartender = art.add<Bartender>();
  bartender.stream = image(art, "Stream", "", {kCenter, kCenter, {0, 0}, {9, 0}, kTop});
  for (int i = 0; i < kTubeCount; ++i) bartender.tubes.push_back(addTube(art, i));
  // The pivot is near the shaker's top end, so tipping it keeps that end over the tube.
  bartender.shaker =
      image(art, "Shaker", "shell/shaker", {kCenter, kCenter, {0, 0}, {80, 150}, {0.5f, 0.97f}}).object();
  return bartender;
}

void addSign(Object& art) {
  Object& sign = group(art, "Sign", at({0.5f, 0.7f}, {0, -10}, {0, 0}));
  style::rays(sign, at({0, 40}, {860, 860}));
  Object& logo = group(sign, "Logo", at({0, 40}, {340, 340}));
  style::bob(style::picture(logo, "Badge", "ui/logo", stretch()).object(), 6);
  style::sparkles(sign, at({0, 0}, {560, 400}));
  label(sign, "Name", "Pourhouse", style::gold(112), at({0, -186}, {680, 140}));
}

void fillSplash(Object& root) {
  root.add<Widget>().blocksTaps = true;
  Object& art = group(root, "Art");
  style::nightBackdrop(art);
  addSign(art);
  Bartender& bartender = addRound(art);
  art.add<Curtain>();

  auto& splash = root.add<SplashLoadingCtr>();
  splash.imgFill = bartender.bar =
      style::progressBar(root, "Bar", at({0, kCounterTop - 128}, {520, 48}), "ui/bar_fill_gold");
  splash.txtFill = label(root, "Percent", "0%", style::heading(32), at({0, kCounterTop - 182}, {200, 44}));
}

}  // namespace

void registerSplash() { engine::registerTemplate(SplashLoadingCtr::kResource, fillSplash); }

}  // namespace scenes
