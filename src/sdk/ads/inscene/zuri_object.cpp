/*
 * Shows and hides ZuRi billboards, and fits a frame of corners, edges and a middle to an ad's
 * size. An ad may load before or after initAds: setAdLoaded records it either way, and shows it
 * itself only once set-up is done.
 */
#include "sdk/ads/inscene/zuri_object.hpp"

#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kCornerSize = 0.25f;
constexpr float kPieceLength = 0.5f;  ///< Of an edge and of the middle, unscaled.
constexpr float kDepthScale = 0.2f;

}  // namespace

void ZuRiObject::setAdLoaded() {
  isAdLoaded = true;
  if (isSetUp()) showAds();
}

void ZuRiObject::onchangeCamera(engine::Camera* cam) {
  // Before set-up the camera is dropped, not kept for later.
  if (!isSetUp()) return;
  for (const ZuRiInfo& info : listAdInfo) {
    if (info.cvAd) info.cvAd->camera = cam;
  }
}

void ZuRiObject::hideAds() {
  SdkUtil::logd("adcv ZuRi hideAds {}", object().name);
  Billboard::hideAds();
}

void ZuRiObject::showAds() {
  SdkUtil::logd("adcv ZuRi showAds {}", object().name);
  Billboard::showAds();
}

// Leaves isAdLoaded alone, so initAds goes by what setAdLoaded recorded.
void ZuRiObject::prepareFaces(const engine::TexturePtr&) { SdkUtil::logd("adcv ZuRi init {}", object().name); }

void ZuRiObject::switchFaces(bool on) {
  for (const ZuRiInfo& info : listAdInfo) {
    if (info.face) info.face->setActive(on);
  }
}

void ZuRiFaceSize::setSize(engine::Vec2 size) {
  sizeAd = size;
  // For a size of 2.25 by 1.25, rim is (1, 0.5) and stretch (3.5, 1.5). The middle is then 3.5 *
  // 0.5 = 1.75 wide, and two corners of 0.25 make up 2.25. A side under 0.5 would give a negative
  // stretch.
  const engine::Vec2 rim = (size - kCornerSize) / 2.f;
  const engine::Vec2 stretch = (size - 2 * kCornerSize) / kPieceLength;

  connerTL->localPosition = {rim.x, rim.y, 0};
  connerTR->localPosition = {-rim.x, rim.y, 0};
  connerBL->localPosition = {rim.x, -rim.y, 0};
  connerBR->localPosition = {-rim.x, -rim.y, 0};

  const auto lay = [](engine::Object& piece, engine::Vec2 position, engine::Vec2 scale) {
    piece.localPosition = {position, 0};
    piece.localScale = {scale, kDepthScale};
  };
  lay(*center, {0, 0}, stretch);
  lay(*top, {0, rim.y}, {stretch.x, 1});
  lay(*buttom, {0, -rim.y}, {stretch.x, 1});
  lay(*left, {rim.x, 0}, {stretch.y, 1});
  lay(*right, {-rim.x, 0}, {stretch.y, 1});
}

}  // namespace zuvizi::sdk
