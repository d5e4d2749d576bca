/*
 * Switches billboards between shown and hidden, and settles when each kind counts as loaded.
 * Billboard::initAds runs the sequence: prepareFaces may set isAdLoaded, and that flag then picks
 * showAds or hideAds, which call the subclass's switchFaces. Board objects and faces change
 * together, except that disableObj keeps the boards away while the faces show.
 */
#include "sdk/ads/inscene/billboards.hpp"

#include <algorithm>

#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/inscene/ad_canvas_helper.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr std::int64_t kReloadMillis = 15'000;

void switchFace(const engine::Ref<engine::MeshRenderer>& face, bool on) {
  if (!face) return;
  // The backing is optional: with no parent, or a parent without a renderer, the face is switched
  // alone.
  const engine::Object* parent = face->object().parent();
  if (auto* backing = parent ? parent->get<engine::MeshRenderer>() : nullptr) backing->setEnabled(on);
  face->setEnabled(on);
}

}  // namespace

void Billboard::initAds(BaseAdCanvas& adhelper, const std::string& placementName, const engine::TexturePtr& ttdf) {
  BaseAdCanvasObject::initAds(adhelper, placementName, ttdf);
  // Following is cleared on the first call only, so a later initAds keeps what setFollowY chose.
  if (!std::exchange(setUp_, true)) isFollowY = false;
  prepareFaces(ttdf);
  isAdLoaded ? showAds() : hideAds();
}

void Billboard::setFollowY(bool isfl, float yTaget) {
  isFollowY = isfl;
  // A height above kTargetsHeight is taken as given; anything else means the target's present
  // height. Without a target the old heights stay.
  if (target) yTagetOrigin = preYtaget = yTaget <= kTargetsHeight ? target->position().y : yTaget;
}

void Billboard::setStatusObj(bool isDisable) {
  for (const auto& board : listObBoard) {
    if (board) board->setActive(!isDisable);
  }
}

void Billboard::hideAds() {
  switchFaces(false);
  // Hides the boards without touching disableObj, so the next showAds can still go by it.
  setStatusObj(true);
}

void Billboard::showAds() {
  setStatusObj(disableObj);
  switchFaces(true);
}

void AdTestObject::prepareFaces(const engine::TexturePtr& ttdf) {
  for (const AdTestInfo& face : listAdInfo) {
    engine::Material* material = face.mesh ? face.mesh->material.get() : nullptr;
    // Only a material that already has a main texture gets the picture, and a null ttdf leaves all
    // as they were.
    if (ttdf && material && material->mainTexture) material->mainTexture = ttdf;
  }
  isAdLoaded = true;
}

void AdTestObject::switchFaces(bool on) {
  for (const AdTestInfo& face : listAdInfo) switchFace(face.mesh, on);
}

// Refreshes the stored flag from the faces on each call. No faces means not loaded.
bool SdkBillboard::isLoaded() { return isAdLoaded = std::ranges::any_of(listAdInfo, &BaseAdInfo::isAdLoaded); }

void SdkBillboard::prepareFaces(const engine::TexturePtr&) {
  isAdLoaded = isLoaded() || AdCanvasHelper::Instance->cf_adcanvas_alshow == 1;
}

void SdkBillboard::switchFaces(bool on) {
  for (const BaseAdInfo& face : listAdInfo) {
    switchFace(face.mesh, on);
    if (face.defaultMesh) face.defaultMesh->setEnabled(on && AdCanvasHelper::Instance->useMyDefault);
  }
}

void GoogleObject::onStart() {
  isCallStart = true;
  isAdLoaded = false;
}

void GoogleObject::onEnable() {
  const std::int64_t now = ad_clock::now();
  // Nothing is asked before onStart has run, nor within 15 seconds of the last request: after one
  // at 100,000 ms, 114,999 is turned away and 115,000 passes.
  if (!isCallStart || isAdLoaded || now - tloadFail < kReloadMillis) return;
  tloadFail = now;
  loadAd(false);
}

void GoogleObject::OnAdLoaded() {
  SdkUtil::logd("adcv google OnAdLoaded");
  showAds();
}

void GoogleObject::OnAdLoadFail() { SdkUtil::logd("adcv google OnAdLoadFail"); }

void GoogleObject::OnAdImplession() { SdkUtil::logd("adcv google OnAdImplession"); }

void GoogleObject::OnAdClick() { SdkUtil::logd("adcv google OnAdClick"); }

}  // namespace zuvizi::sdk
