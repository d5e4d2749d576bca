#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <span>
#include <utility>

#include "engine/render/ahead.hpp"
#include "engine/render/framebuffer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/screen_capture.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/image.hpp"

namespace engine {
namespace {

constexpr int kSamples = 4;
/// The multisampled framebuffer is the largest thing the renderer holds, and screens without solid faces need none.
constexpr double kSpareFramebufferSeconds = 2;
constexpr float kCanvasDepth = 4000;  // In canvas units, before and behind it.
/// A software graphics driver keeps each texture and framebuffer in the C heap, where a block of this size or more is
/// mapped for itself. Below it stay the bands that pictures are made in, a quarter of a megabyte each: mapped afresh,
/// every one would fault in its pages anew and take the process's memory map from the other threads, which at the start
/// are loading the driver.
constexpr int kLargeBlock = 512 * 1024;

/// A drawable as one camera or canvas finds it.
struct Item {
  const Drawable* drawable;
  const MeshRenderer* mesh;  ///< The same, if it is one.
  Mat4 world;
  float distance = 0;
  Color tint = kWhite;
  Rect clip;
};

/// A camera or a canvas, and what it shows.
struct Pass {
  int order;
  const Camera* camera;
  const ui::Canvas* canvas;
  std::vector<Item> items;
  bool coversScreen = false;

  bool hasSolids() const {
    return std::ranges::any_of(
        items, [](const Item& item) { return item.mesh && item.mesh->mesh && !item.mesh->mesh->solid.empty(); });
  }
};

void addDrawables(const Object& object, Item item, std::vector<Item>& items) {
  for (const auto& component : object.components()) {
    item.drawable = component->enabled() ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
    item.mesh = dynamic_cast<const MeshRenderer*>(item.drawable);
    if (item.drawable) items.push_back(item);
  }
}

void gather(const Object& object, const Mat4& parent, const Mat4& view, Pass& pass) {
  if (!object.activeInHierarchy() || object.widget()) return;
  const Mat4 world = parent * object.localMatrix();
  if (pass.camera->layers & layerBit(object.layer)) {
    addDrawables(object, {.world = world, .distance = (view * world[3]).z}, pass.items);
  }
  for (const auto& child : object.ownedChildren()) gather(*child, world, view, pass);
}

void gatherCamera(Pass& pass) {
  const Mat4 view = pass.camera->view();
  for (const auto& root : rootObjects()) gather(*root, Mat4(1), view, pass);
  pass.coversScreen = pass.camera->background && pass.camera->viewport == Rect{0, 0, 1, 1};
}

bool hidesScreen(const ui::Shown& shown, PictureCache& pictures) {
  const auto* image = dynamic_cast<const ui::Image*>(shown.object->widget());
  if (!image || !image->enabled() || shown.toPixels[0].y != 0) return false;
  const Vec2 missed = Screen::size() - ui::boundsOf(image->rect(), shown.toPixels).clippedTo(shown.clip).size();
  return missed.x < 0.5f && missed.y < 0.5f && shown.tint.a * image->color.a >= 1 && image->fill() == 1 &&
         !image->additive && !image->material && image->fit != ui::Image::Fit::Contain &&
         (!image->sprite || pictures.isOpaque(image->sprite));
}

void gatherCanvas(Pass& pass, PictureCache& pictures) {
  ui::walk(*pass.canvas, ui::Pressing::Shown, [&](const ui::Shown& shown) {
    if (hidesScreen(shown, pictures)) {
      pass.items.clear();
      pass.coversScreen = true;
    }
    addDrawables(*shown.object, {.world = shown.toPixels, .tint = shown.tint, .clip = shown.clip}, pass.items);
  });
}

/// In drawing order, from the last one that covers the whole screen.
std::vector<Pass> visiblePasses(PictureCache& pictures) {
  std::vector<Pass> passes;
  for (const Camera* camera : Camera::all()) passes.push_back({camera->order, camera, nullptr});
  for (const ui::Canvas* canvas : ui::Canvas::all()) passes.push_back({canvas->sortingOrder, nullptr, canvas});
  std::ranges::stable_sort(passes, {}, &Pass::order);
  auto first = passes.end();
  while (first != passes.begin()) {
    --first;
    first->camera ? gatherCamera(*first) : gatherCanvas(*first, pictures);
    if (first->coversScreen) break;
  }
  passes.erase(passes.begin(), first);
  return passes;
}

View viewOf(const Camera& camera) {
  View view{.viewProjection = camera.projection() * camera.view(),
            .viewport = camera.pixelRect(),
            .facing = glm::mat3_cast(camera.object().rotation()),
            .skyLight = camera.skyLight,
            .groundLight = camera.groundLight};
  int count = 0;
  for (const Light* light : Light::all()) {
    const Object& object = light->object();
    if (count == Light::kMaxLights || !(camera.layers & layerBit(object.layer))) continue;
    view.lightPlaces[count] = Vec4(light->range > 0 ? object.position() : -object.forward(), light->range);
    view.lightColors[count++] = light->color * light->intensity;
  }
  return view;
}

View viewOf(const Mat4& canvasToPixels) {
  const Vec2 screen = Screen::size();
  const float depth = kCanvasDepth * ui::Canvas::pixelsPerUnit();
  return {.viewProjection = glm::orthoLH_NO(0.f, screen.x, 0.f, screen.y, -depth, depth),
          .viewport = Rect::between(Vec2(0), screen),
          .space = canvasToPixels,
          .skyLight = {0.72f, 0.70f, 0.74f},
          .groundLight = {0.50f, 0.46f, 0.54f},
          .lightPlaces = {Vec4(-0.45f, 0.65f, -0.6f, 0)},
          .lightColors = {Vec3(0.46f, 0.44f, 0.40f)}};
}

void drawCamera(Painter& painter, Pass& pass) {
  const Camera& camera = *pass.camera;
  View view = viewOf(camera);
  view.spritesHide = view.hasDepth = pass.hasSolids();
  painter.begin(view);
  painter.batcher.clear(view.viewport, camera.background ? &*camera.background : nullptr, view.spritesHide);

  // Near things go first, so that what they hide is never shaded.
  std::vector<const Item*> meshes;
  for (const Item& item : pass.items) {
    if (item.mesh) meshes.push_back(&item);
  }
  std::ranges::stable_sort(meshes, {},
                           [](const Item* item) { return std::pair(item->mesh->material.get(), item->distance); });
  for (const Item* item : meshes) item->mesh->drawSolid(painter, item->world);

  std::ranges::stable_sort(pass.items, {},
                           [](const Item& item) { return std::pair(item.drawable->sortingOrder, -item.distance); });
  for (const Item& item : pass.items) item.drawable->drawBlended(painter, item.world);
}

void drawCanvas(Painter& painter, const Pass& pass) {
  if (pass.items.empty()) return;
  View view = viewOf(*ui::canvasToPixels(*pass.canvas));
  view.hasDepth = pass.hasSolids();
  painter.begin(view);
  if (view.hasDepth) painter.batcher.clear(view.viewport, nullptr, true);
  for (const Item& item : pass.items) {
    painter.setSurroundings(item.tint, item.clip);
    item.drawable->drawSolid(painter, item.world);
    item.drawable->drawBlended(painter, item.world);
  }
}

void drawPasses(Painter& painter, std::span<Pass> passes) {
  for (Pass& pass : passes) guarded([&] { pass.camera ? drawCamera(painter, pass) : drawCanvas(painter, pass); });
  painter.batcher.flush();
}

// A screen to come is gone through as if it were shown: through its canvases, and through the cameras that would see
// the rest, whether they run now or come with it or with another screen to come, as a camera announced for the board
// that comes back with it. Only what is switched off itself is left out.

void drawAll(Painter& painter, const Object& object, const Mat4& world) {
  for (const auto& component : object.components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(component.get());
    if (drawable && drawable->enabled()) drawable->drawBlended(painter, world);
  }
}

const ui::Canvas* canvasOf(const Object& object) {
  return object.widget() && object.widget()->isCanvas() ? static_cast<const ui::Canvas*>(object.widget()) : nullptr;
}

/// From the canvas that holds it, if one does.
void rehearseWidgets(Painter& painter, const Object& object) {
  std::vector<const Object*> path;
  const Object* holder = &object;
  while (holder && !canvasOf(*holder)) {
    path.push_back(holder);
    holder = holder->parent();
  }
  if (!holder) return;
  const std::optional<Mat4> origin = ui::canvasToPixels(*canvasOf(*holder));
  if (!origin) return;
  Mat4 toPixels = *origin;
  for (auto step = path.rbegin(); step != path.rend(); ++step) toPixels *= (*step)->localMatrix();
  painter.begin(viewOf(*origin));
  ui::walkAsShown(object, toPixels, [&](const ui::Shown& shown) {
    painter.setSurroundings(shown.tint, shown.clip);
    drawAll(painter, *shown.object, shown.toPixels);
  });
}

void rehearseInWorld(Painter& painter, const Object& object, const Mat4& world, unsigned layers) {
  if (layers & layerBit(object.layer)) drawAll(painter, object, world);
  for (const auto& child : object.ownedChildren()) {
    if (child->activeSelf() && !child->widget()) rehearseInWorld(painter, *child, world * child->localMatrix(), layers);
  }
}

/// The canvases and cameras that are a part of it.
void findViews(const Object& object, std::vector<const Object*>& canvases, std::vector<const Camera*>& cameras) {
  if (const ui::Canvas* canvas = canvasOf(object); canvas && canvas->enabled()) canvases.push_back(&object);
  for (const auto& component : object.components()) {
    const auto* camera = dynamic_cast<const Camera*>(component.get());
    if (camera && camera->enabled()) cameras.push_back(camera);
  }
  for (const auto& child : object.ownedChildren()) {
    if (child->activeSelf()) findViews(*child, canvases, cameras);
  }
}

void rehearseToCome(Painter& painter, const Object& object, const std::vector<const Camera*>& camerasToCome) {
  std::vector<const Object*> canvases;
  std::vector<const Camera*> cameras;
  findViews(object, canvases, cameras);
  for (const Object* canvas : canvases) rehearseWidgets(painter, *canvas);
  if (std::ranges::find(canvases, &object) == canvases.end()) rehearseWidgets(painter, object);
  if (object.widget()) return;
  const auto add = [&cameras](const Camera* camera) {
    if (std::ranges::find(cameras, camera) == cameras.end()) cameras.push_back(camera);
  };
  std::ranges::for_each(camerasToCome, add);
  std::ranges::for_each(Camera::all(), add);
  const Mat4 world = object.worldMatrix();
  for (const Camera* camera : cameras) {
    painter.begin(viewOf(*camera));
    rehearseInWorld(painter, object, world, camera->layers);
  }
}

}  // namespace

struct Renderer::State {
  Painter painter;
  std::optional<Framebuffer> smooth, picture;
  /// Game time, summed over the worlds that this renderer has drawn.
  double seconds = 0, worldSeconds = 0, smoothUsed = 0;
  bool drawn = false;

  void paint();
  void tick();
};

void Renderer::State::tick() {
  const double now = Time::unscaledNow();
  // A new world starts its time at 0.
  seconds += now >= worldSeconds ? now - worldSeconds : now;
  worldSeconds = now;
}

Renderer::Renderer() : state_(std::make_unique<State>()) {
#ifdef M_MMAP_THRESHOLD
  // The C library otherwise raises its threshold for mapping a block of its own to the largest block freed, so that
  // after a picture or a framebuffer is freed the next ones of that size go into the heap among small blocks, which
  // keep it from shrinking again. A fixed threshold gives each large block back to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

Renderer::~Renderer() = default;

void Renderer::State::paint() {
  painter.batcher.attachContext();
  const glm::ivec2 size(Screen::width(), Screen::height());
  if (!picture || picture->size() != size) {
    picture.emplace(size, 0);
    smooth.reset();
  }
  tick();
  const bool first = !std::exchange(drawn, true) || painter.batcher.pictures.holdsNoSprites();
  painter.batcher.pictures.beginFrame(seconds, first, size);
  painter.batcher.stats = {};
  std::vector<Pass> passes = visiblePasses(painter.batcher.pictures);
  // The first frame, or one with nothing to draw from, is gone through once without drawing, so that the workers
  // rasterise all of its sprites while the first shaders compile. Since there is nothing shown before it, it waits
  // for all.
  if (first) {
    painter.batcher.rehearsing = true;
    drawPasses(painter, passes);
    painter.batcher.rehearsing = false;
  }

  // Sprites and text bring their own soft edges. Multisampling doubles the cost of a pixel, so it ends with the last
  // pass that has solid faces.
  const auto flat = std::find_if(passes.rbegin(), passes.rend(), std::mem_fn(&Pass::hasSolids)).base();
  const bool multisampled = flat != passes.begin();
  if (multisampled && !smooth) smooth.emplace(size, kSamples);
  if (multisampled) {
    smoothUsed = seconds;
  } else if (seconds - smoothUsed >= kSpareFramebufferSeconds) {
    smooth.reset();
  }
  (multisampled ? smooth : picture)->bind();
  if (passes.empty() || !passes.front().coversScreen)
    painter.batcher.clear(Rect::between(Vec2(0), size), &kBlack, false);
  if (multisampled) {
    drawPasses(painter, {passes.begin(), flat});
    smooth->copyTo(&*picture);
    picture->bind();
  }
  drawPasses(painter, {flat, passes.end()});

  if (const std::vector<const Object*> soon = objectsToShowSoon(); !soon.empty()) {
    painter.batcher.rehearsing = painter.batcher.pictures.ahead = true;
    std::vector<const Object*> canvases;
    std::vector<const Camera*> cameras;
    for (const Object* object : soon) findViews(*object, canvases, cameras);
    for (const Object* object : soon) guarded([&] { rehearseToCome(painter, *object, cameras); });
    painter.batcher.rehearsing = painter.batcher.pictures.ahead = false;
  }
  painter.batcher.pictures.endFrame();
}

void Renderer::rehearse() {
  Painter& painter = state_->painter;
  PictureCache& pictures = painter.batcher.pictures;
  painter.batcher.rehearsing = pictures.ahead = pictures.aheadAtOnce = true;
  std::vector<Pass> passes = visiblePasses(pictures);
  drawPasses(painter, passes);
  painter.batcher.rehearsing = pictures.ahead = pictures.aheadAtOnce = false;
}

DrawStats Renderer::draw() {
  state_->paint();
  serveScreenCaptures([this] { return screenshot(); });
  return state_->painter.batcher.stats;
}

void Renderer::present() {
  if (state_->picture) state_->picture->copyTo(nullptr);
}

void Renderer::finish() { glFinish(); }

std::size_t Renderer::heldBytes() const {
  std::size_t bytes = state_->painter.batcher.pictures.heldBytes();
  for (const auto& framebuffer : {&state_->smooth, &state_->picture}) {
    if (*framebuffer) bytes += (*framebuffer)->bytes();
  }
  return bytes;
}

Bitmap Renderer::screenshot() {
  if (!state_->picture) draw();
  state_->picture->bind();
  Bitmap bitmap(state_->picture->size().x, state_->picture->size().y);
  for (int row = 0; row < bitmap.height; ++row) {
    glReadPixels(0, bitmap.height - 1 - row, bitmap.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &bitmap.pixels[std::size_t(row) * bitmap.width * 4]);
  }
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
  return bitmap;
}

}  // namespace engine
