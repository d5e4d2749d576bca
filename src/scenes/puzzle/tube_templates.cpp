/*
 * Turns each skin number into a template whose builder runs later, on the root object of a new
 * tube. The builder puts the game's Tube and the TubeLook on that root, then hands both from step
 * to step, and each step stores the objects it makes in them. The order of the steps matters: the
 * pivots create the body, the glass hangs in the body, the waves hang in the glass, and the stream
 * hangs from the right pivot. The outline of the skin's inside, traced once from its mask, sets
 * where the lips are and how wide the cork is.
 */
#include "scenes/puzzle/tube_templates.hpp"

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "engine/scene/collider.hpp"
#include "engine/ui/floating_text.hpp"
#include "game/puzzle/level_bonus.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/pour_stream.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/tube.hpp"
#include "game/puzzle/wave_water.hpp"
#include "scenes/people/dancers.hpp"
#include "scenes/puzzle/stream_look.hpp"
#include "scenes/puzzle/tube_effects.hpp"
#include "scenes/puzzle/tube_look.hpp"

namespace scenes {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using game::PrefsUtils::kFirstCharacterSkin;

/// By skin number, from 1. Each has two pictures in assets/sprites/tubes: the glass, and the mask of its inside.
constexpr const char* kSkins[game::PrefsUtils::kSkinCount] = {"classic", "wine", "beaker", "bamboo", "potion", "milk",
                                                              "crystal", "soda", "party",  "santa",  "witch",  "squid"};

/// What both pictures cover, in the tube's own units. liquid.glsl relies on it.
const engine::Rect kArtFrame{-0.6f, -0.3f, 1.2f, 4.2f};
// Where a tube's foot meets the shelf, 0.1 above the lower edge of the pictures. The puddle of
// light and the character are both placed at this height.
constexpr float kShelfTop = -0.2f;
constexpr float kDancerScale = 1.75f;
constexpr float kDancerDepth = 1;  ///< Behind the glass of its neighbours, and before the shelf.

// Skins count from 1 and the array from 0, so skin 2 gives "tubes/wine". A skin of 0 would read
// before the array.
std::string artPath(int skin) { return fmt::format("tubes/{}", kSkins[skin - 1]); }
std::string maskPath(int skin) { return artPath(skin) + "_inside"; }

// Tracing a mask means reading its every pixel, so the result is kept by skin and shared as const
// by the tubes that wear it.
std::shared_ptr<const Vessel> vesselOf(int skin) {
  // This has to stay a reference: the first request for a skin inserts an empty pointer into the
  // map, and the next line fills that same entry.
  auto& vessel = engine::perWorld<std::map<int, std::shared_ptr<const Vessel>>>()[skin];
  if (!vessel) vessel = std::make_shared<Vessel>(engine::rasterize(*engine::loadSprite(maskPath(skin))), kArtFrame);
  return vessel;
}

// Places a picture over the whole art frame, centred at (0, 1.8) and 1.2 by 4.2 in size. Glass and
// mask go through here alike, so the liquid fits its glass without offsets for each skin.
engine::SpriteRenderer& addLayer(Object& parent, std::string name, const std::string& path, int order) {
  return engine::addSprite(parent, std::move(name), path, Vec3(kArtFrame.center(), 0), kArtFrame.size(), order);
}

// The left pivots mirror the right lip, as the outline is the same on both sides. Traced for a lip
// at x 0.4: `offset` is -0.23, the pour keeps the middles 0.35 + 0.23 = 0.58 apart, and the lip
// ends 0.18 short of the target's middle.
void addPivots(game::Tube& tube, Vec2 lip) {
  Object& root = tube.object();
  const Vec3 right(lip, 0), left(-lip.x, lip.y, 0);
  tube.L = root.addChild("L", left);
  tube.R = root.addChild("R", right);
  tube.FX_L = root.addChild("FX_L", left);
  tube.FX_R = root.addChild("FX_R", right);
  tube.CurrentTube = root.addChild("Body");

  // The pour puts the tube's middle 0.35 less this from its target's, and the lip should stop just short of there.
  tube.offset = 0.17f - lip.x;
  // Takes back nine tenths of the lip's x instead of all of it: a lip at 0.4 gives -0.16.
  tube.offset2 = 0.2f - 0.9f * lip.x;
}

// Nests Body, Lean and MainTube, so that the game's tilt and the extra lean for this shape sit on
// different objects and add up. Needs the body from addPivots and the vessel already set in
// `look`.
void addGlass(game::Tube& tube, TubeLook& look, int skin) {
  look.lean = tube.CurrentTube->addChild("Lean");
  Object& visible = look.lean->addChild("MainTube");
  tube.MainTube = visible;

  // The liquid is drawn with the mask picture, not the glass, so it covers the inside alone.
  engine::SpriteRenderer& liquid = addLayer(visible, "Liquid", maskPath(skin), kLiquidOrder);
  liquid.material = engine::makeMaterial("liquid");
  tube.tube = liquid.object();
  tube.grassFill = liquid;
  tube.setUnitHeight(tube.fillAmount / game::kSlotCount);

  look.glass = addLayer(visible, "Glass", artPath(skin), kGlassOrder);
  // The cork overhangs the mouth by 0.07 on either side: a lip at 0.3 gives a width of 0.74.
  const Vec2 corkSize{2 * look.vessel->lip().x + 0.14f, 0.62f};
  look.cork = engine::addSprite(visible, "Cork", "board/cork", Vec3(0), corkSize, kCorkOrder);

  // The lights start with an alpha of 0 and stay unseen until something raises it. Their order
  // puts them over the shelf and under the liquid.
  const auto addLight = [](Object& parent, std::string name, Vec3 position, Vec2 size) -> engine::Drawable& {
    auto& light = engine::addSprite(parent, std::move(name), "board/light", position, size, kGlowOrder);
    light.additive = true;
    light.color.a = 0;
    return light;
  };
  // The halo hangs in the glass and tilts with it. The puddle hangs from the tube's root, outside
  // Body and Lean, so it stays flat on the shelf when those turn.
  look.halo = addLight(visible, "Halo", {0, 1.7f, 0}, {2.6f, 5.6f});
  look.puddleOfLight = addLight(tube.object(), "Puddle", {0, kShelfTop, 0}, {1.5f, 0.36f});
}

void addWaves(game::Tube& tube, TubeLook& look, int skin) {
  Object& root = tube.MainTube->addChild("Waves");
  auto& waves = root.add<game::WaveWater>();
  tube.wave = waves;

  // Same picture and same frame as the liquid, so the masked surfaces below are cut off exactly at
  // the inner wall.
  auto& mask = root.addChild("Mask", Vec3(kArtFrame.center(), 0)).add<engine::SpriteMask>();
  mask.sprite = engine::loadSprite(maskPath(skin));
  mask.size = kArtFrame.size();
  waves.SpriteMask = mask;

  // Each surface gets a carrier around it. WaveWater is given the carrier, while TubeLook levels
  // the inner object through `floats`, so the two don't write to the same transform. The carrier
  // starts hidden, and the surface has no picture yet.
  const auto addSurface = [&](std::string name, float width) -> engine::SpriteRenderer& {
    Object& carrier = root.addChild(std::move(name));
    carrier.hide();
    auto& surface = carrier.addChild("Surface").add<engine::SpriteRenderer>(nullptr, Vec2(width, 0.5f));
    surface.pivot = {0.5f, 0.42f};
    surface.material = engine::makeMaterial("wave");
    surface.masked = true;
    look.floats.push_back(surface.object());
    return surface;
  };
  // The first is as wide as the art frame, enough for an upright tube. The second, at 7, is longer
  // than the frame's diagonal of about 4.4, and the mask trims what sticks out.
  waves.SurfaceRenderer = addSurface("RootWave", 1.2f);
  waves.SurfaceRenderer2 = addSurface("RootWave2", 7);
  waves.RootWave = waves.SurfaceRenderer->object().parent();
  waves.RootWave2 = waves.SurfaceRenderer2->object().parent();
}

// The stream hangs from the right pivot, so addPivots has to come first. The ribbon starts without
// a mesh and disabled, which means that showing the object alone does not draw it. The sound sits
// on the tube's root, outside the hidden object.
void addStream(game::Tube& tube) {
  Object& object = tube.FX_R->addChild("Stream");
  object.hide();
  auto& look = object.add<StreamLook>();
  tube.fx = look.stream = object.add<game::PourStream>();
  look.ribbon = object.add<engine::MeshRenderer>(nullptr, engine::makeMaterial("stream"));
  look.ribbon->sortingOrder = kStreamOrder;
  look.ribbon->setEnabled(false);
  tube.AudioPouring = tube.object().add<engine::AudioSource>(engine::loadAudioClip("pour"));
}

/// A skin with no character of its own has dancers only in the daily level.
void addCharacter(game::Tube& tube, int skin) {
  // Read when a tube is built, not when its template is registered, so the level manager must
  // exist by then and the daily level is judged at that moment.
  const game::LevelManager& board = *game::LevelManager::Instance;
  if (!game::PrefsUtils::isCharacterSkin(skin) && !game::PrefsUtils::IsPlayDailyLevel()) {
    tube.Character = tube.object().addChild("Character");
  } else {
    // White fills index 0, so that a colour's number, which starts at 1, is also its index.
    std::vector<engine::Color> colors{engine::kWhite};
    for (int color = 1; color <= game::kColorCount; ++color) colors.push_back(board.plainColor(color));
    // The first character skin wears costume 0 and the next one costume 1. Plain skins, which get
    // here in the daily level, would give a negative number and are held at 0.
    tube.Character = addTubeDancer(tube.object(), Costume(std::max(skin - kFirstCharacterSkin, 0)), colors);
  }
  tube.Character->localPosition = {0, kShelfTop, kDancerDepth};
  tube.Character->localScale = Vec3(kDancerScale);
  tube.Character->hide();
}

void buildTube(Object& root, int skin) {
  auto& tube = root.add<game::Tube>();
  auto& look = root.add<TubeLook>();
  look.tube = tube;
  // Set before the steps below, which read the lip from it for the pivots and the cork.
  look.vessel = vesselOf(skin);
  tube.collider = root.add<engine::BoxCollider>(Vec3(1.22f, 4.3f, 0.5f), Vec3(0, 1.8f, 0));

  addPivots(tube, look.vessel->lip());
  addGlass(tube, look, skin);
  addWaves(tube, look, skin);
  addStream(tube);
  addCharacter(tube, skin);

  tube.PissingFX = root.addChild("Splash");
  tube.PissingFX->hide();
  look.floats.push_back(addSplash(*tube.PissingFX));
  tube.fxComplete = addCompletionEffect(root);
  tube.ParticleSystem = addShatterEffect(root);

  tube.pointText = root.addChild("Points", {0, 3.4f, 0}).add<engine::ui::FloatingText>();
  tube.pointText->camera = game::LevelManager::Instance->Camre2D;
  tube.pointText->unitsPerSize = 64;
}

// Captures just the number, by value, so the template does not depend on anything local to the
// call that made it.
engine::Template skinTemplate(std::string name, int skin) {
  return {std::move(name), [skin](Object& root) { buildTube(root, skin); }};
}

}  // namespace

// Fills lists indexed from 0 with things numbered from 1: colour 1 loads "liquids/01" into
// TubeTexture[0], and skin 1 becomes skinTemplates[0]. Character skins are registered a second
// time under a bonus name, with the same builder.
void addTubeTemplates(game::LevelManager& board) {
  for (int color = 1; color <= game::kColorCount; ++color) {
    board.TubeTexture.push_back(engine::loadTexture(fmt::format("liquids/{:02}", color)));
  }
  for (int skin = 1; skin <= game::PrefsUtils::kSkinCount; ++skin) {
    board.skinTemplates.push_back(skinTemplate(kSkins[skin - 1], skin));
    if (!game::PrefsUtils::isCharacterSkin(skin)) continue;
    board.bonusSkinTemplates.push_back(skinTemplate("Bonus" + game::bonusSkinMark(skin - kFirstCharacterSkin), skin));
  }
  // Both `front()` calls need a filled list, so they come after the loop, and at least one skin
  // must count as a character skin.
  board.defaultTemplate = board.goalTemplate = board.skinTemplates.front();
  board.bonusTemplate = board.bonusSkinTemplates.front();
}

}  // namespace scenes
