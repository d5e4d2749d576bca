#include "scenes/puzzle/backdrops.hpp"

#include <optional>

#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "engine/ui/image.hpp"
#include "game/puzzle/level_manager.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/puzzle/backdrop_rooms.hpp"
#include "scenes/puzzle/hang_clear.hpp"
#include "scenes/style.hpp"

namespace scenes {
namespace {

using engine::Object;
using engine::rgb;
using engine::Vec2;
using engine::Vec3;

/// A whole picture, about the origin. Screens of another shape crop it.
const Vec2 kPictureSize{9, 16};
constexpr float kEyeDistance = 14;
constexpr float kRiseOnWideScreens = 0.9f;

/// Lets the camera see as much of the picture as it can without seeing past it.
void cover(Object& eye) {
  auto& camera = eye.require<engine::Camera>();
  camera.orthographicSize = std::min(kPictureSize.y, kPictureSize.x / engine::Screen::aspect()) / 2;
  camera.fieldOfView = 2 * glm::degrees(std::atan(camera.orthographicSize / kEyeDistance));
  // A wide screen loses mostly floor, so that lamps and moons do not end up behind the HUD.
  eye.localPosition.y = kRiseOnWideScreens * (kPictureSize.y / 2 - camera.orthographicSize);
}

/// Covers the screen with its camera's view, whatever the screen's shape.
class Cover : public engine::Component {
 public:
  void onEnable() override { onLateFrame(); }
  void onLateFrame() override { cover(object()); }
};

/// Keeps the cameras of the views that are hidden framed for the screen as it is now, so that the pictures of one that
/// is about to be shown are made at the size at which it shows them.
class CoverHidden : public engine::Component {
 public:
  std::vector<engine::Ref<Object>> eyes;

  void onLateFrame() override {
    for (const auto& eye : eyes) {
      if (eye && !eye->activeInHierarchy()) cover(*eye);
    }
  }
};

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.high().x && b.x < a.high().x && a.y < b.high().y && b.y < a.high().y;
}

/// A side curtain, which opens as far as the board needs, so that no stretch of its edge runs behind a tube's glass:
/// each stretch stands for all of the curtain between it and the curtain's outer side.
class DrawAside : public engine::Component {
 public:
  explicit DrawAside(std::vector<engine::Rect> stretches) : stretches_(std::move(stretches)) {}

  void onCreate() override { rest_ = object().localPosition; }

  void onEnable() override {
    for (Object* up = object().parent(); up && !camera_; up = up->parent()) {
      if (auto* camera = up->getInChildren<engine::Camera>()) camera_ = *camera;
    }
    onLateFrame();
  }

  void onLateFrame() override {
    object().localPosition = rest_;
    if (!camera_) return;
    const engine::Rect screen = camera_->pixelRect();
    // The same room as the hooks leave.
    const float room = 0.006f * screen.height;
    const engine::Mat4 world = object().worldMatrix();
    std::vector<engine::Rect> seen;
    for (const engine::Rect& stretch : stretches_) seen.push_back(HangClear::screenBounds(*camera_, world, stretch));
    const float hook = camera_->worldToScreen(object().position()).x;
    const bool toTheLeft = hook < screen.center().x;
    // Each step only opens it further, so that each stretch stays clear of the glass that it has passed: one step for
    // each of them and each pane at most.
    float shift = 0;
    const std::vector<engine::Rect> glass = HangClear::glassShown();
    const auto blocked = [&]() -> std::optional<std::pair<engine::Rect, engine::Rect>> {
      for (const engine::Rect& part : seen) {
        const engine::Rect at{part.x + shift - room, part.y - room, part.width + 2 * room, part.height + 2 * room};
        for (const engine::Rect& other : glass) {
          if (overlap(at, other)) return std::pair(part, other);
        }
      }
      return std::nullopt;
    };
    for (std::size_t step = 0; step <= seen.size() * glass.size(); ++step) {
      const auto block = blocked();
      if (!block) break;
      const auto& [part, other] = *block;
      shift = toTheLeft ? other.x - 2 * room - part.high().x : other.high().x + 2 * room - part.x;
    }
    const float pixelsPerUnit = camera_->worldToScreen(object().position() + engine::kRight).x - hook;
    if (pixelsPerUnit <= 0) return;
    const Vec3 moved(shift / pixelsPerUnit, 0, 0);
    const Object* parent = object().parent();
    object().localPosition += parent ? Vec3(glm::inverse(parent->worldMatrix()) * engine::Vec4(moved, 0)) : moved;
  }

 private:
  std::vector<engine::Rect> stretches_;
  engine::Ref<engine::Camera> camera_;
  Vec3 rest_{0};
};

/// A slow motion to and fro. All drifts share one period, so that nearer layers, which drift farther, give depth.
class Sway : public engine::Component {
 public:
  Sway(float drift, Vec3 swing, float phase) : drift_(drift), swing_(swing), phase_(phase) {}

  void onCreate() override { rest_ = object().localPosition; }

  void onFrame() override {
    const double now = engine::Time::now();
    const auto drifted = static_cast<float>(std::sin(now * 0.35)), swung = static_cast<float>(std::sin(now + phase_));
    object().localPosition = rest_ + engine::kRight * drift_ * drifted;
    object().localRotation = engine::euler(swing_.x, swing_.y * drifted, swing_.z * swung);
  }

 private:
  float drift_;
  Vec3 swing_;
  float phase_;
  Vec3 rest_{0};
};

/// The lights of a string in its picture, in its pixels from the top left, so that what hangs behind it can keep
/// clear of each light and of the wire between them, and no more. The wire swags down by `sag` from `top` and up
/// again every `swag`; a light of `size` hangs every `step` from `first`, its middle `drop` below the wire.
struct StringLights {
  float swag, top, sag, first, step, drop;
  Vec2 size;
};

const StringLights kGarlandLights{480, 62, 52, 480 / 14.f, 480 / 7.f, 20, {18, 24}};
const StringLights kLanterns{480, 60, 42, 80, 160, 36, {50, 66}};

/// Where they are, in shares of the picture from its lower left.
std::vector<engine::Rect> lightsOf(const StringLights& lights, Vec2 picture) {
  constexpr float kWire = 3;
  const auto wire = [&](float x) {
    const float along = std::fmod(x, lights.swag) / lights.swag;
    return lights.top + 4 * lights.sag * along * (1 - along);
  };
  const auto share = [&](Vec2 low, Vec2 high) {
    return engine::Rect::between(Vec2(low.x, picture.y - high.y) / picture, Vec2(high.x, picture.y - low.y) / picture);
  };
  std::vector<engine::Rect> parts;
  for (float x = lights.first; x < picture.x; x += lights.step) {
    const Vec2 middle(x, wire(x) + lights.drop);
    parts.push_back(share(middle - lights.size / 2.f, middle + lights.size / 2.f));
    // The wire to the next, which may run on into the next picture.
    float low = INFINITY, high = -INFINITY;
    for (float along = x; along <= x + lights.step; along += lights.step / 8) {
      low = std::min(low, wire(along)), high = std::max(high, wire(along));
    }
    parts.push_back(share({x, low - kWire}, {x + lights.step, high + kWire}));
  }
  return parts;
}

/// A palm's crown in its picture, in its pixels from the top left: fronds from `middle`, each turned clockwise from
/// pointing right by its angle, as long as given; each arches up and down again by `arch` and bears its leaves
/// `leaves` to either side of a line `below` its rib.
struct Crown {
  Vec2 middle;
  std::vector<Vec2> fronds;  ///< Angle in degrees, length.
  float arch, leaves, below;
};

const Crown kPalmCrown{{280, 280}, {{-28, 270}, {8, 275}, {40, 270}, {72, 255}, {-58, 240}, {100, 220}}, 30, 34, 12};

/// Where its leaves are, in thirds of each frond, in shares of the picture from its lower left.
std::vector<engine::Rect> leavesOf(const Crown& crown, Vec2 picture) {
  constexpr int kPieces = 3;
  std::vector<engine::Rect> parts;
  for (const Vec2 frond : crown.fronds) {
    const float turn = glm::radians(frond.x), length = frond.y;
    const auto at = [&](float along) {
      const Vec2 onRib(length * along, -2 * crown.arch * along * (1 - along) + crown.arch * along * along);
      const Vec2 mid = onRib + Vec2(0, crown.below);
      return crown.middle +
             Vec2(mid.x * std::cos(turn) - mid.y * std::sin(turn), mid.x * std::sin(turn) + mid.y * std::cos(turn));
    };
    for (int piece = 0; piece < kPieces; ++piece) {
      const Vec2 from = at(float(piece) / kPieces), to = at(float(piece + 1) / kPieces);
      const Vec2 low = glm::min(from, to) - crown.leaves, high = glm::max(from, to) + crown.leaves;
      parts.push_back(
          engine::Rect::between(Vec2(low.x, picture.y - high.y) / picture, Vec2(high.x, picture.y - low.y) / picture));
    }
  }
  return parts;
}

struct Cutout {
  const char* sprite;
  Vec2 position;
  Vec2 pivot;
  float drift;
  float swing = 0;
  float scale = 1;  ///< Negative mirrors it.
  /// For a string of lights, which keeps clear of what shows over the backdrop: how far down its picture it is tied
  /// on, as a share of its height. Above that it shows nothing.
  float tiedAt = 0;
  /// For a lamp, a light in the sky or a poster's ornament, which keeps clear of what shows over the backdrop: the part
  /// of its picture that shows more than a cord or a glow, in shares of its size from its lower left.
  engine::Rect solid{};
  /// For those: it may be drawn smaller where it would not fit at its own size, and it may hang to one side of the
  /// board.
  bool shrinks = false, movesAside = true;
  /// For a light in the sky: it hangs behind the string of lights and the palms, and a place that it moves to is clear
  /// of their lights and leaves.
  bool inSky = false;
  /// For a string of lights, where they are in its picture.
  const StringLights* lights = nullptr;
  /// For a palm, where its leaves are in its picture.
  const Crown* crown = nullptr;
  /// For a side curtain, which is drawn aside as far as the board needs: its inner edge from the top down, in shares
  /// of its size from its lower left.
  std::vector<Vec2> edge{};
};

/// A picture in layers: the far one fills the screen, and the others are listed from back to front.
struct Diorama {
  const char* farSprite;
  engine::Color motes;
  std::vector<Cutout> cutouts;
};

/// A sparkle of the stage or the rooftop, which is all light.
constexpr engine::Rect kSparkle{0.13f, 0.13f, 0.74f, 0.74f};

/// A side curtain's inner edge, from the top down to its tie and on to its foot.
const std::vector<Vec2> kCurtainEdge{{0.977f, 1.000f}, {0.921f, 0.868f}, {0.833f, 0.746f}, {0.713f, 0.635f},
                                     {0.560f, 0.535f}, {0.374f, 0.445f}, {0.156f, 0.366f}, {0.248f, 0.247f},
                                     {0.295f, 0.127f}, {0.297f, 0.f}};
/// A valance is tied on where its swags meet, and above that shows plain cloth, which may lie behind the HUD.
constexpr float kValanceTiedAt = 150 / 240.f;

/// A lamp's shade and bulb, below a cord that runs on far above the picture's top.
constexpr engine::Rect kPendantShade{0.29f, 0.126f, 0.42f, 0.094f};

/// A side curtain at the stage's left (-1) or right (1) edge: the right one is the left one mirrored.
Cutout sideCurtain(float side) {
  return {.sprite = "stage_curtain",
          .position = {side * kPictureSize.x / 2, kPictureSize.y / 2},
          .pivot = {0, 1},
          .drift = 0,
          .scale = -side,
          .edge = kCurtainEdge};
}

std::vector<Diorama> dioramas() {
  const Vec2 hanging{0.5f, 1}, standing{0.5f, 0};
  return {
      {"lounge",
       rgb(0xffc98a),
       {{"lounge_counter", {0, -8}, standing, 0.08f},
        {"garland", {0, 7.1f}, hanging, 0.1f, 0, 1, 62 / 190.f},
        {"pendant", {-2.7f, 14.2f}, hanging, 0.16f, 1.1f, 1, 0, kPendantShade},
        {"pendant", {2.7f, 14.2f}, hanging, 0.16f, 1.1f, 1, 0, kPendantShade},
        {"leaves", {-4.3f, -7.2f}, standing, 0.24f, 1.5f},
        {"leaves", {4.3f, -7.4f}, standing, 0.24f, 1.5f, -1}}},
      {"rooftop",
       rgb(0xbfd4ff),
       {{"rooftop_moon", {2.77f, 5.09f}, Vec2(0.5f), 0, 0, 1, 0, {0.41f, 0.41f, 0.18f, 0.18f}, false, true, true},
        {"rooftop_sparkle", {-3, 4.7f}, Vec2(0.5f), 0, 0, 1, 0, kSparkle, false, true, true},
        {"rooftop_sparkle", {-0.3f, 5.3f}, Vec2(0.5f), 0, 0, 8 / 11.f, 0, kSparkle, false, true, true},
        {"rooftop_sparkle", {-3.9f, 1.8f}, Vec2(0.5f), 0, 0, 8 / 11.f, 0, kSparkle, false, true, true},
        {"rooftop_sparkle", {3.8f, 1.6f}, Vec2(0.5f), 0, 0, 9 / 11.f, 0, kSparkle, false, true, true},
        {"rooftop_towers", {0, -6}, standing, 0.08f},
        {"rooftop_terrace", {0, -8}, standing, 0.18f},
        {"garland", {0, 7.1f}, hanging, 0.2f, 0, 1, 62 / 190.f, {}, false, true, false, &kGarlandLights}}},
      {"beach",
       rgb(0xc8ffb0),
       {{"beach_moon", {0, 5.47f}, Vec2(0.5f), 0, 0, 1, 0, {0.43f, 0.43f, 0.14f, 0.14f}, true, true, true},
        {"beach_deck", {0, -8}, standing, 0.1f},
        {"palm", {-4.6f, 6.2f}, Vec2(0.5f), 0.16f, 2, 1, 0, {}, false, true, false, nullptr, &kPalmCrown},
        {"palm", {4.7f, 6.6f}, Vec2(0.5f), 0.2f, 2.4f, -0.9f, 0, {}, false, true, false, nullptr, &kPalmCrown},
        {"lanterns", {0, 7.2f}, hanging, 0.12f, 0, 1, 60 / 230.f, {}, false, true, false, &kLanterns}}},
  };
}

Object& addView(Object& parent, std::string name, bool orthographic) {
  Object& view = parent.addChild(std::move(name));
  view.layer = kBackdropLayer;
  Object& mount = view.addChild("Mount");
  if (!orthographic) mount.add<Sway>(0, Vec3(0, kRoomSwayDegrees, 0), 0);

  Object& eye = mount.addChild("Camera", {0, 0, -kEyeDistance});
  auto& camera = eye.add<engine::Camera>();
  camera.order = kBackdropCameraOrder;
  camera.layers = engine::layerBit(kBackdropLayer);
  camera.background = style::kNight;
  camera.orthographic = orthographic;
  camera.farPlane = 60;
  camera.skyLight = {0.4f, 0.35f, 0.52f, 1};
  camera.groundLight = {0.24f, 0.19f, 0.32f, 1};
  eye.add<Cover>();
  // Framed from the start, so that its pictures can be made before it is first shown.
  cover(eye);
  view.hide();
  return view;
}

std::string backdropPath(std::string_view name) { return fmt::format("backdrops/{}", name); }

void addMotes(Object& parent, engine::Color color, int order) {
  const engine::ParticleSettings motes{.sprite = engine::loadSprite("board/light"),
                                       .palette = {engine::withAlpha(color, 0.45f), engine::withAlpha(color, 0.2f)},
                                       .additive = true,
                                       .burst = 6,
                                       .rate = 1.5f,
                                       .duration = 60,
                                       .loop = true,
                                       .playOnEnable = true,
                                       .lifetime = {5, 9},
                                       .area = Vec3(kPictureSize, 0),
                                       .spread = 50,
                                       .speed = {0.05f, 0.2f},
                                       .size = {0.12f, 0.42f},
                                       .fadeIn = 0.4f,
                                       .fadeOut = 0.4f};
  parent.addChild("Motes").add<engine::ParticleSystem>(motes).sortingOrder = order;
}

/// A layer of a picture, at `position` in its parent, swaying.
engine::SpriteRenderer& addLayer(Object& parent, const Cutout& cutout, Vec3 position, int order) {
  auto& layer = engine::addSprite(parent, cutout.sprite, backdropPath(cutout.sprite), position);
  layer.pivot = cutout.pivot;
  layer.sortingOrder = order;
  layer.object().localScale = {cutout.scale, std::abs(cutout.scale), 1};
  layer.object().add<Sway>(cutout.drift, Vec3(0, 0, cutout.swing), 2.f * order);
  return layer;
}

/// How many times a string's picture repeats to either side of the one in the middle, so that it spans the whole
/// picture however small its hook draws it: a quarter of its size at the least.
int repeatsOf(float width) { return std::max(2, static_cast<int>(std::ceil((4 * kPictureSize.x / width - 1) / 2))); }

/// A string of lights, or a valance of swags, on a hook of its own, which keeps it clear of what shows over it. It
/// runs on past the picture on either side, which shows once it shrinks to fit a wide screen.
HangClear& addString(Object& root, const Cutout& cutout, int order) {
  Object& hook = root.addChild("Hook", Vec3(cutout.position, 0));
  Object& string = hook.addChild("String");
  string.add<Sway>(cutout.drift, Vec3(0), 2.f * order);
  const int repeats =
      repeatsOf(engine::loadSprite(backdropPath(cutout.sprite))->size.x / engine::SpriteQuad{}.pixelsPerUnit);
  engine::Rect rect;
  for (int repeat = -repeats; repeat <= repeats; ++repeat) {
    auto& piece = engine::addSprite(string, cutout.sprite, backdropPath(cutout.sprite), Vec3(0));
    piece.pivot = cutout.pivot;
    piece.sortingOrder = order;
    rect = piece.rect();
    piece.object().localPosition.x = repeat * rect.width;
  }
  string.localScale = {cutout.scale, std::abs(cutout.scale), 1};
  const float size = std::abs(cutout.scale), width = (2 * repeats + 1) * rect.width;
  const engine::Vec2 low(-width / 2, rect.y), high(width / 2, rect.high().y - cutout.tiedAt * rect.height);
  std::vector<engine::Rect> parts;
  for (int repeat = -repeats; repeat <= repeats && cutout.lights; ++repeat) {
    for (const engine::Rect& part : lightsOf(*cutout.lights, rect.size() * engine::SpriteQuad{}.pixelsPerUnit)) {
      const Vec2 corner = rect.low() + Vec2(repeat * rect.width, 0);
      parts.push_back(engine::Rect::between((corner + part.low() * rect.size()) * size,
                                            (corner + part.high() * rect.size()) * size));
    }
  }
  // Its swags may rise a little out of sight.
  return hook.add<HangClear>(HangClear::Hanging{.bounds = engine::Rect::between(low * size, high * size),
                                                .drift = cutout.drift,
                                                .slack = 0.3f,
                                                .shrinks = true,
                                                .parts = std::move(parts)});
}

/// A lamp or a light in the sky on a hook of its own, which keeps it clear of what shows over it.
HangClear& addLight(Object& root, const Cutout& cutout, int order) {
  Object& hook = root.addChild("Hook", Vec3(cutout.position, 0));
  const engine::Rect rect = addLayer(hook, cutout, Vec3(0), order).rect();
  const float size = std::abs(cutout.scale);
  const Vec2 low = (rect.low() + rect.size() * cutout.solid.low()) * size,
             high = (rect.low() + rect.size() * cutout.solid.high()) * size;
  // A lamp swings about its hook as well as drifting.
  const float swing = std::abs(low.y) * std::sin(glm::radians(cutout.swing));
  return hook.add<HangClear>(HangClear::Hanging{.bounds = engine::Rect::between(low, high),
                                                .drift = cutout.drift + swing,
                                                .shrinks = cutout.shrinks,
                                                .movesAside = cutout.movesAside});
}

/// A side curtain, which opens as far as the board needs.
void addCurtain(Object& root, const Cutout& cutout, int order) {
  auto& curtain = addLayer(root, cutout, Vec3(cutout.position, 0), order);
  const engine::Rect rect = curtain.rect();
  // Each stretch reaches a little past the edge, for its trim and for the bulge of the curve between two points.
  constexpr float kTrim = 0.03f;
  std::vector<engine::Rect> stretches;
  for (std::size_t point = 1; point < cutout.edge.size(); ++point) {
    const Vec2 upper = cutout.edge[point - 1], lower = cutout.edge[point];
    const Vec2 low(0, std::min(upper.y, lower.y)), high(std::max(upper.x, lower.x) + kTrim, std::max(upper.y, lower.y));
    stretches.push_back(engine::Rect::between(rect.low() + rect.size() * low, rect.low() + rect.size() * high));
  }
  curtain.object().add<DrawAside>(std::move(stretches));
}

/// A piece of a poster or a diorama that has a way of its own to keep clear of what shows over it.
void addClear(Object& root, const Cutout& cutout, int order) {
  if (cutout.tiedAt > 0) {
    addString(root, cutout, order);
  } else if (!cutout.edge.empty()) {
    addCurtain(root, cutout, order);
  } else {
    addLight(root, cutout, order);
  }
}

Object& addDiorama(Object& view, const Diorama& diorama) {
  Object& root = view.addChild(diorama.farSprite);
  engine::addSprite(root, "Far", backdropPath(diorama.farSprite), Vec3(0), kPictureSize);
  int order = 0;
  HangClear* string = nullptr;
  std::vector<engine::Ref<HangClear>> inSky;
  std::vector<engine::Rect> leaves;  // In the picture's x and y, as far as they sway.
  for (const Cutout& cutout : diorama.cutouts) {
    if (cutout.tiedAt > 0) {
      string = &addString(root, cutout, ++order);
    } else if (!cutout.solid.empty()) {
      HangClear& light = addLight(root, cutout, ++order);
      if (cutout.inSky) inSky.emplace_back(light);
    } else if (!cutout.edge.empty()) {
      addCurtain(root, cutout, ++order);
    } else {
      const engine::Rect rect = addLayer(root, cutout, Vec3(cutout.position, 0), ++order).rect();
      if (!cutout.crown) continue;
      const Vec2 scale(cutout.scale, std::abs(cutout.scale));
      const float sway = cutout.drift + rect.height / 2 * std::abs(scale.y) * std::sin(glm::radians(cutout.swing));
      for (const engine::Rect& part : leavesOf(*cutout.crown, rect.size() * engine::SpriteQuad{}.pixelsPerUnit)) {
        const Vec2 a = cutout.position + (rect.low() + part.low() * rect.size()) * scale,
                   b = cutout.position + (rect.low() + part.high() * rect.size()) * scale;
        leaves.push_back(engine::Rect::between(glm::min(a, b) - Vec2(sway, 0), glm::max(a, b) + Vec2(sway, 0)));
      }
    }
  }
  for (const auto& light : inSky) {
    if (string) light->keepClearOf(*string);
    if (!leaves.empty()) light->keepClearOf(root, leaves);
  }
  addMotes(root, diorama.motes, ++order);
  return root;
}

/// A poster of the 2D view: one picture, but for the signs and ornaments that a board would stand in front of, each
/// with its glow. Those hang on hooks of their own, which keep them clear of what shows over the poster.
struct Poster {
  const char* sprite;
  std::vector<Cutout> lights;
};

std::vector<Poster> posters() {
  return {{"neon",
           {{"neon_cocktail", {-2.475f, 5.575f}, Vec2(0.5f), 0, 0, 1, 0, {0.138f, 0.112f, 0.71f, 0.77f}, true},
            {"neon_note", {2.6f, 5.55f}, Vec2(0.5f), 0, 0, 1, 0, {0.157f, 0.16f, 0.685f, 0.67f}, true},
            {"neon_sparkle", {-0.8f, 5.65f}, Vec2(0.5f), 0, 0, 1, 0, {0.22f, 0.2f, 0.56f, 0.58f}},
            {"neon_sparkle_small", {1.1f, 5.45f}, Vec2(0.5f), 0, 0, 1, 0, {0.25f, 0.25f, 0.5f, 0.52f}}}},
          // The finial crowns the frame, and to one side of the board it would look misplaced: it rather rises into
          // the band below the title, smaller if need be.
          {"deco", {{"deco_finial", {0, 5.65f}, Vec2(0.5f), 0, 0, 1, 0, {0.33f, 0.41f, 0.34f, 0.18f}, true, false}}},
          // The drapes frame the stage, and open or rise as far as the board needs.
          {"stage",
           {sideCurtain(-1),
            sideCurtain(1),
            {"stage_valance", {0, kPictureSize.y / 2}, {0.5f, 1}, 0, 0, 1, kValanceTiedAt},
            {"stage_sparkle", {-1.5f, 5.1f}, Vec2(0.5f), 0, 0, 1, 0, kSparkle},
            {"stage_sparkle", {1.7f, 5.3f}, Vec2(0.5f), 0, 0, 8 / 11.f, 0, kSparkle},
            {"stage_sparkle", {1.1f, 4.5f}, Vec2(0.5f), 0, 0, 6 / 11.f, 0, kSparkle},
            {"stage_sparkle", {-0.8f, 4.2f}, Vec2(0.5f), 0, 0, 6 / 11.f, 0, kSparkle}}}};
}

/// The miniatures' pictures of the rooms of the 3D view, drawn as the board's camera sees them.
const char* const kRoomPictures[][2] = {{"Taproom", "taproom"}, {"Cellar", "cellar"}, {"DanceHall", "dance_hall"}};

/// The width of a picture that a miniature shows, and how far below its top it begins.
constexpr float kMiniatureWidth = 8, kMiniatureTop = 0.1f;

namespace ui = engine::ui;

/// A picture of the backdrop's size, about its centre, in the canvas units of a miniature of this width.
ui::Placement miniaturePlace(float width) {
  const float unit = width / kMiniatureWidth;
  return ui::at(ui::kTop, {0, (kMiniatureTop - kPictureSize.y / 2) * unit}, kPictureSize * unit);
}

/// A layer of a picture, at its rest, in the canvas units of a miniature whose picture unit is `unit`. A string runs
/// across the whole picture.
void addMiniatureLayer(Object& picture, const Cutout& cutout, float unit) {
  const float width = engine::loadSprite(backdropPath(cutout.sprite))->size.x / engine::SpriteQuad{}.pixelsPerUnit;
  const int repeats = cutout.tiedAt > 0 ? static_cast<int>(std::ceil((kPictureSize.x / width - 1) / 2)) : 0;
  for (int repeat = -repeats; repeat <= repeats; ++repeat) {
    const Vec2 position = cutout.position + Vec2(repeat * width * cutout.scale, 0);
    auto& layer = ui::image(picture, cutout.sprite, backdropPath(cutout.sprite), ui::at(position * unit, {}));
    layer.setNativeSize();
    layer.size *= unit / engine::SpriteQuad{}.pixelsPerUnit;
    layer.pivot = cutout.pivot;
    layer.object().localScale = {cutout.scale, std::abs(cutout.scale), 1};
  }
}

Object& addMiniatureDiorama(Object& window, const Diorama& diorama) {
  const float unit = window.widget()->size.x / kMiniatureWidth;
  Object& picture = ui::group(window, diorama.farSprite, miniaturePlace(window.widget()->size.x));
  ui::image(picture, "Far", backdropPath(diorama.farSprite), ui::stretch());
  for (const Cutout& cutout : diorama.cutouts) addMiniatureLayer(picture, cutout, unit);
  return picture;
}

}  // namespace

std::vector<engine::Ref<Object>> addMiniatures(Object& window, game::BackgroundView view) {
  const float width = window.widget()->size.x;
  std::vector<engine::Ref<Object>> pictures;
  switch (view) {
    case game::kView2D:
      for (const Poster& poster : posters()) {
        Object& picture = ui::image(window, poster.sprite, backdropPath(poster.sprite), miniaturePlace(width)).object();
        for (const Cutout& light : poster.lights) addMiniatureLayer(picture, light, width / kMiniatureWidth);
        pictures.push_back(picture);
      }
      break;
    case game::kView25D:
      for (const Diorama& diorama : dioramas()) pictures.push_back(addMiniatureDiorama(window, diorama));
      break;
    case game::kView3D:
      for (const auto& [room, sprite] : kRoomPictures) {
        pictures.push_back(ui::image(window, room, fmt::format("menu/rooms/{}", sprite), ui::stretch()).object());
      }
      break;
  }
  for (const auto& picture : pictures) picture->hide();
  return pictures;
}

void addBackdrops(Object& parent, game::LevelManager& board) {
  board.BG2D = addView(parent, "BG2D", true);
  Object& picture = board.BG2D->addChild("Picture");
  int order = 0;
  for (const Poster& poster : posters()) {
    board.sprBG2D.push_back(engine::loadSprite(backdropPath(poster.sprite)));
    Object& lights = board.BG2D->addChild(poster.sprite);
    for (const Cutout& light : poster.lights) addClear(lights, light, ++order);
    board.lightsBG2D.push_back(lights);
    // With the first poster, which the view shows until a level picks one.
    if (board.lightsBG2D.size() > 1) lights.hide();
  }
  board.imageBG2D = picture.add<engine::SpriteRenderer>(board.sprBG2D.front(), kPictureSize);

  board.BG25D = addView(parent, "BG25D", true);
  for (const Diorama& diorama : dioramas()) board.sprBG25D.push_back(addDiorama(*board.BG25D, diorama));

  board.BG3D = addView(parent, "BG3D", false);
  for (const auto addRoom : {addTaproom, addCellar, addDanceHall}) board.ObjBG3D.push_back(addRoom(*board.BG3D));

  auto& framing = parent.add<CoverHidden>();
  for (const auto& view : {board.BG2D, board.BG25D, board.BG3D}) {
    framing.eyes.emplace_back(view->getInChildren<engine::Camera>()->object());
  }
}

}  // namespace scenes
