#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/render/framebuffer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/screen_capture.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_walk.hpp"

namespace engine {
namespace {

constexpr int kSamples = 4;
constexpr float kCanvasDepth = 4000;  // In canvas units, before and behind it.

/// A camera or a canvas.
struct Pass {
  int order;
  const Camera* camera;
  const ui::Canvas* canvas;

  bool coversScreen() const { return camera && camera->background && camera->viewport == Rect{0, 0, 1, 1}; }
};

std::vector<Pass> visiblePasses() {
  std::vector<Pass> passes;
  for (const Camera* camera : Camera::all()) passes.push_back({camera->order, camera, nullptr});
  for (const ui::Canvas* canvas : ui::Canvas::all()) passes.push_back({canvas->sortingOrder, nullptr, canvas});
  std::ranges::stable_sort(passes, {}, &Pass::order);
  const auto cover = std::find_if(passes.rbegin(), passes.rend(), std::mem_fn(&Pass::coversScreen));
  if (cover != passes.rend()) passes.erase(passes.begin(), cover.base() - 1);
  return passes;
}

template <class Visitor>
void forEachDrawable(const Object& object, Visitor visitor) {
  for (const auto& component : object.components()) {
    const auto* drawable = component->enabled() ? dynamic_cast<const Drawable*>(component.get()) : nullptr;
    if (drawable) visitor(*drawable);
  }
}

struct Item {
  const Drawable* drawable;
  Mat4 world;
  float distance;
};

void gather(const Object& object, const Mat4& parent, const Camera& camera, const Mat4& view,
            std::vector<Item>& items) {
  if (!object.activeInHierarchy() || object.widget()) return;
  const Mat4 world = parent * object.localMatrix();
  if (camera.layers & layerBit(object.layer)) {
    forEachDrawable(object, [&](const Drawable& drawable) {
      items.push_back({&drawable, world, (view * world[3]).z});
    });
  }
  for (const auto& child : object.ownedChildren()) gather(*child, world, camera, view, items);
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

void drawCamera(Painter& painter, const Camera& camera) {
  std::vector<Item> items;
  const Mat4 viewMatrix = camera.view();
  for (const auto& root : rootObjects()) gather(*root, Mat4(1), camera, viewMatrix, items);

  // Near things go first, so that what they hide is never shaded.
  std::vector<std::pair<const Material*, const Item*>> meshes;
  for (const Item& item : items) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(item.drawable))
      meshes.emplace_back(mesh->material.get(), &item);
  }
  std::ranges::stable_sort(meshes, {}, [](const auto& each) { return std::pair(each.first, each.second->distance); });

  View view = viewOf(camera);
  view.spritesHide = !meshes.empty();
  painter.begin(view);
  painter.batcher.clear(view.viewport, camera.background ? &*camera.background : nullptr, view.spritesHide);
  for (const auto& [material, item] : meshes) item->drawable->drawSolid(painter, item->world);

  std::ranges::stable_sort(items, {},
                           [](const Item& item) { return std::pair(item.drawable->sortingOrder, -item.distance); });
  for (const Item& item : items) item.drawable->drawBlended(painter, item.world);
}

void drawCanvas(Painter& painter, const ui::Canvas& canvas) {
  const std::optional<Mat4> toPixels = ui::canvasToPixels(canvas);
  if (!toPixels) return;
  painter.begin(viewOf(*toPixels));
  ui::walk(canvas, ui::Pressing::Shown, [&](const ui::Shown& shown) {
    painter.setSurroundings(shown.tint, shown.clip);
    forEachDrawable(*shown.object, [&](const Drawable& drawable) {
      drawable.drawSolid(painter, shown.toPixels);
      drawable.drawBlended(painter, shown.toPixels);
    });
  });
}

}  // namespace

struct Renderer::State {
  Painter painter;
  std::optional<Framebuffer> smooth, picture;
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

DrawStats Renderer::draw() {
  const glm::ivec2 size(Screen::width(), Screen::height());
  if (!state_->picture || state_->picture->size() != size) {
    state_->picture.emplace(size, 0);
    state_->smooth.emplace(size, getenv("NOMSAA") ? 0 : kSamples);
  }
  Painter& painter = state_->painter;
  painter.batcher.stats = {};
  state_->smooth->bind();

  const std::vector<Pass> passes = visiblePasses();
  if (passes.empty() || !passes.front().coversScreen()) {
    painter.batcher.clear(Rect::between(Vec2(0), size), &kBlack, true);
  }
  for (const Pass& pass : passes) {
    guarded([&] { pass.camera ? drawCamera(painter, *pass.camera) : drawCanvas(painter, *pass.canvas); });
  }
  painter.batcher.flush();
  painter.batcher.pictures.endFrame();
  state_->smooth->copyTo(&*state_->picture);
  serveScreenCaptures([this] { return screenshot(); });
  return painter.batcher.stats;
}

void Renderer::present() {
  if (state_->picture) state_->picture->copyTo(nullptr);
}

void Renderer::finish() { glFinish(); }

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
