/*
 * Borrows a billboard from `AdCanvasHelper` while its spot is enabled and gives it back when
 * disabled. The size is drawn anew each time, and `ad` stays null when no network has a billboard.
 */
#include "sdk/ads/inscene/ads_canvas.hpp"

#include "engine/scene/random.hpp"
#include "sdk/ads/inscene/ad_canvas_helper.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kClickReach = 5000;

}  // namespace

void AdsCanvas::onEnable() {
  if (adCanvasSizes.empty()) return;
  const int drawn = engine::Random::cosmetic().range(0, static_cast<int>(adCanvasSizes.size()));
  ad = AdCanvasHelper::GenAd(
      {.type = adCanvasSizes[drawn], .placement = "in_map", .pos = object().position(), .forward = object().forward()});
  if (!ad) return;

  // The request carries only position and direction, so scale and full rotation are copied once
  // the billboard exists.
  ad->object().localScale = object().localScale;
  ad->object().setRotation(object().rotation());
  // Both calls reach all networks, not just the one that made this billboard.
  AdCanvasHelper::OnChangeCamera(c.get());
  AdCanvasHelper::InitClick(true, kClickReach, "");
}

// Once it is back in the pool, another spot may take it.
void AdsCanvas::onDisable() { AdCanvasHelper::FreeAd(std::exchange(ad, nullptr).get()); }

}  // namespace zuvizi::sdk
