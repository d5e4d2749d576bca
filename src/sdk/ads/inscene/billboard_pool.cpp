/*
 * Lends billboards out by size and takes them back for reuse. setUpPool registers the scene's
 * templates; after that a billboard moves from listAdsFree to listAdsUse when genAd hands it out,
 * and back again through freeAd. With no spare left, genAd has a new one instantiated from the
 * template's recipe. setUpPool must run first, because sizes it has not registered are refused.
 */
#include "sdk/ads/inscene/billboard_pool.hpp"

#include <algorithm>

#include "sdk/ads/inscene/ad_canvas_helper.hpp"

namespace zuvizi::sdk {
namespace {

// Prunes the list in place and returns that same list, so callers can loop over it or count it
// without testing each ref.
BillboardPool::Billboards& withoutDestroyed(BillboardPool::Billboards& billboards) {
  std::erase_if(billboards, [](const auto& billboard) { return !billboard; });
  return billboards;
}

}  // namespace

void BillboardPool::setUpPool(std::string_view placement) {
  for (const auto& billboard : withoutDestroyed(AdsTemplates)) {
    // The empty in-use list made here also marks the size as known. A second template of the same
    // size fails to insert and is merely hidden.
    if (listAdsUse.try_emplace(billboard->adType).second) {
      billboard->initAds(*this, std::string(placement), AdCanvasHelper::Instance->textureDefault);
      listAdsFree[billboard->adType] = {billboard};
    }
    // initAds can end with the billboard shown, so hiding has to come after it.
    billboard->object().hide();
  }
}

void BillboardPool::onUpdate() {
  for (auto& [size, inUse] : listAdsUse) {
    for (const auto& billboard : withoutDestroyed(inUse)) billboard->onUpdate();
  }
}

void BillboardPool::freeAd(BaseAdCanvasObject* ad) {
  if (!ad) return;
  const auto inUse = listAdsUse.find(ad->adType);
  // An ad that is not in use is ignored, so freeing it twice cannot list it as free twice.
  if (inUse == listAdsUse.end() || std::erase(inUse->second, engine::Ref(ad)) == 0) return;
  listAdsFree[ad->adType].emplace_back(ad);
  ad->object().hide();
}

void BillboardPool::freeAll() {
  for (auto& [size, inUse] : listAdsUse) {
    // freeAd erases from inUse, so the loop walks a copy. A, B, C in use are freed as C, B, A.
    const Billboards taken = withoutDestroyed(inUse);
    std::for_each(taken.rbegin(), taken.rend(), [this](const auto& billboard) { freeAd(billboard.get()); });
  }
}

BaseAdCanvasObject* AdTestHelper::getTemplate(AdCanvasSize type) const {
  const auto found = std::ranges::find_if(AdsTemplates, [type](const auto& one) { return one && one->adType == type; });
  return found == AdsTemplates.end() ? nullptr : found->get();
}

BaseAdCanvasObject* AdTestHelper::genAd(const BillboardRequest& request) {
  BaseAdCanvasObject* billboard = getAdsWithType(request);
  if (!billboard) return nullptr;
  billboard->disableObj = request.isDisableObj;
  if (request.isDisableObj) billboard->setStatusObj(true);
  billboard->object().localScale = engine::Vec3(1);
  return billboard;
}

BaseAdCanvasObject* AdTestHelper::getAdsWithType(const BillboardRequest& request) {
  const auto inUse = listAdsUse.find(request.type);
  // Destroyed billboards do not count: with 14 living ones a request passes, with 15 it gets null.
  if (inUse == listAdsUse.end() || std::ssize(withoutDestroyed(inUse->second)) >= kMostInUse) return nullptr;
  BaseAdCanvasObject* billboard = takeFree(request.type);
  if (!billboard) billboard = copyTemplate(request);
  if (!billboard) return nullptr;

  billboard->object().setPosition(request.pos);
  billboard->pos = request.pos;
  billboard->forward = request.forward;
  // Must be set before setFollowY below, which reads the target's height.
  billboard->target = request.target;
  billboard->stateLoockat = request.stateLookat;
  inUse->second.emplace_back(billboard);
  billboard->object().show();
  billboard->setPlacement(request.placement);
  billboard->setFollowY(request.isFloowY, BaseAdCanvasObject::kTargetsHeight);
  billboard->enableMesh();
  return billboard;
}

BaseAdCanvasObject* AdTestHelper::takeFree(AdCanvasSize type) {
  Billboards& spare = withoutDestroyed(listAdsFree[type]);
  if (spare.empty()) return nullptr;
  // A spare that already has its ad is preferred; failing that, the first in the list will do.
  auto chosen = std::ranges::find_if(spare, [](const auto& billboard) { return billboard->isLoaded(); });
  if (chosen == spare.end()) chosen = spare.begin();
  BaseAdCanvasObject* billboard = chosen->get();
  spare.erase(chosen);
  return billboard;
}

BaseAdCanvasObject* AdTestHelper::copyTemplate(const BillboardRequest& request) {
  const BaseAdCanvasObject* original = getTemplate(request.type);
  if (!original || !original->recipe) return nullptr;
  auto& copy = engine::instantiate(original->recipe, original->object().parent()).require<BaseAdCanvasObject>();
  // freeAd files a billboard by its adType, so the copy needs the template's.
  copy.adType = original->adType;
  copy.object().setRotation(engine::kNoRotation);
  copy.initAds(*this, request.placement, AdCanvasHelper::Instance->textureDefault);
  return &copy;
}

}  // namespace zuvizi::sdk
