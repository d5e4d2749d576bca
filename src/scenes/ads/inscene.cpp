#include "scenes/ads/inscene.hpp"

#include "scenes/ads/audio_ad_spot.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/room/modelling.hpp"
#include "scenes/style.hpp"
#include "sdk/ads/inscene/ad_canvas_helper.hpp"
#include "sdk/ads/inscene/ads_audio_manager.hpp"
#include "sdk/ads/inscene/ads_canvas.hpp"
#include "sdk/ads/inscene/audiomob_ad.hpp"
#include "sdk/ads/inscene/billboards.hpp"
#include "sdk/ads/inscene/idle_networks.hpp"
#include "sdk/ads/inscene/inscene_keys.hpp"
#include "sdk/ads/inscene/odeeo_ad.hpp"

namespace scenes {
namespace {

using namespace zuvizi::sdk;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec2;
namespace ui = engine::ui;

constexpr AdCanvasSize kUpright = AdCanvasSize::Size300x600;
constexpr const char* kDefaultPicture = "ads/billboard";
/// One unit high, and scaled by its spot.
const Vec2 kPosterShape{0.8f, 1};
const engine::Color kBrass = engine::rgb(0xf2bd4e);

/// Under the menu button: above the tubes, and far from the banner. Where a control lies there, in a top corner, under
/// the other corner's button, then lower down either edge, and last a step further in.
std::vector<ui::Placement> audioAdSpots() {
  constexpr int kRows = 8;
  constexpr float kStep = 94;
  const Vec2 kSize{80, 80};
  const auto right = [&](int row, float in = 0) {
    return ui::at(ui::kTopRight, style::kTopRightSlot + Vec2(-in, -kStep * row), kSize);
  };
  const auto left = [&](int row, float in = 0) {
    return ui::at(ui::kTopLeft, style::kTopLeftSlot + Vec2(in, -kStep * row), kSize);
  };
  std::vector<ui::Placement> spots{right(1), left(0), right(0), left(1)};
  for (int row = 2; row <= kRows; ++row) spots.insert(spots.end(), {right(row), left(row)});
  for (int row = 1; row <= kRows; ++row) spots.insert(spots.end(), {right(row, kStep), left(row, kStep)});
  return spots;
}

engine::MeshPtr sheet(Vec2 size, engine::Color color) {
  MeshBuilder model;
  model.quad(size, color).glowing();
  return model.build();
}

/// A brass slip round the picture, and a gallery lamp above it.
engine::MeshPtr posterFittings() {
  MeshBuilder model;
  room::frame(model, kPosterShape - 0.05f, 0.035f, kBrass);
  model.rod({0, 0.54f, 0}, {0, 0.63f, -0.13f}, 0.014f, kBrass);
  model.cylinder(0.035f, 0.44f, kBrass, 6).turned(0, 0, 90).at(0.22f, 0.63f, -0.14f);
  room::halo(model, 0.36f, engine::rgb(0xffe2a8), 0.3f).at(0, 0.48f, -0.16f);
  return model.build();
}

void fillPoster(Object& poster) {
  poster.layer = kRoomLayer;
  auto& billboard = poster.add<AdTestObject>();
  billboard.adType = kUpright;

  Object& backing = engine::addModel(poster, "Backing", sheet(kPosterShape, style::kNight)).object();
  engine::MeshRenderer& face =
      engine::addModel(backing, "Face", sheet(kPosterShape - 0.04f, engine::kWhite), {0, 0, -0.01f});
  face.material = engine::makeMaterial();
  face.material->mainTexture = engine::loadTexture(kDefaultPicture);
  billboard.listAdInfo = {{face}};
  billboard.listObBoard = {engine::addModel(poster, "Fittings", posterFittings(), {0, 0, -0.01f}).object()};
}

template <class Network>
Network& addNetwork(AdCanvasHelper& manager, const char* name, AdCanvasType type) {
  auto& network = manager.object().addChild(name).add<Network>();
  network.TypeAdCanvas = type;
  manager.listAdRes.emplace_back(network);
  return network;
}

void addBillboardNetworks(Object& services) {
  auto& manager = services.addChild("AdCanvasHelper").add<AdCanvasHelper>();
  manager.textureDefault = engine::loadTexture(kDefaultPicture);

  // These five never hand out a billboard, so they need no templates.
  addNetwork<GadsmeHelper>(manager, "Gadsme", AdCanvasType::GadsMe);
  auto& adverty = addNetwork<AdvertyHelper>(manager, "Adverty", AdCanvasType::AdVerty);
  adverty.ANDROID_API_KEY = InSceneKeys::kAdvertyAndroidKey.value();
  adverty.IOS_API_KEY = InSceneKeys::kAdvertyIosKey.value();
  addNetwork<BidstackHelper>(manager, "Bidstack", AdCanvasType::Bidstack);
  addNetwork<GoogleHelper>(manager, "Google", AdCanvasType::Google);
  addNetwork<ZuRiHelper>(manager, "ZuRi", AdCanvasType::ZuRi);

  // This number has no network of its own, and a turn in the default rotation.
  auto& test = addNetwork<AdTestHelper>(manager, "AdTest", AdCanvasType::Greedy);
  const engine::Template recipe{"Billboard", fillPoster};
  auto& poster = engine::instantiate(recipe, &test.object()).require<AdTestObject>();
  poster.recipe = recipe;
  test.AdsTemplates = {poster};
}

ui::Widget& addAudioAdRect(ui::Canvas& canvas) {
  Object& safe = ui::group(canvas.object(), "Safe");
  safe.add<ui::SafeArea>();
  ui::Widget& rect = ui::add(safe, "AudioAdRect", audioAdSpots().front());
  rect.object().add<AudioAdSpot>().spots = audioAdSpots();
  return rect;
}

void addAudioNetworks(Object& services) {
  auto& manager = services.addChild("AdAudioHelper").add<AdAudioHelper>();
  auto& odeeo = manager.object().addChild("Odeeo").add<OdeeoAd>();
  auto& audiomob = manager.object().addChild("Audiomob").add<AudiomobAd>();
  audiomob.cvCurrAd = ui::addCanvas(&audiomob.object(), "AudiomobCanvas", style::kHudOrder);
  audiomob.mediumRectangleBanner = addAudioAdRect(*audiomob.cvCurrAd);
  manager.listAdRes = {odeeo, audiomob};
}

}  // namespace

void addInSceneAds(Object& services) {
  addBillboardNetworks(services);
  addAudioNetworks(services);
}

void buildAdSpots(MainScene& scene) {
  for (const auto& frame : scene.posterSpots) {
    auto& spot = frame->add<AdsCanvas>();
    spot.adCanvasSizes = {kUpright};
    spot.c = scene.roomCamera;
    // The billboard takes this scale but stays with its network, outside the room: so it is in world units.
    frame->localScale = engine::Vec3(scene.posterSize.y);
  }

  ui::Canvas& canvas = ui::addCanvas(nullptr, "AudioAds", style::kHudOrder);
  auto& audio = canvas.object().add<AdsAudioManager>();
  audio.canvas = canvas;
  audio.audioAdRect = addAudioAdRect(canvas);
}

}  // namespace scenes
