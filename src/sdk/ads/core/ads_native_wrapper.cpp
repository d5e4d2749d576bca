/*
 * Runs a native ad slot through its life: enabling puts it on a click layer, starting fetches its
 * content, the frame callback refreshes it, and disabling or destroying takes it off its layer.
 * getAd asks AdsHelper for an ad and, while none has come up, arranges a promoted game for the
 * same view. onNativeShown and pushPromoGame record which of the two is up; once isLoaed is set it
 * stays set, so promotion pictures that arrive late are turned away. tLoadAd dates the content,
 * and the refresh tests rest on it.
 */
#include "sdk/ads/core/ads_native_wrapper.hpp"

#include "engine/engine.hpp"
#include "sdk/ads/admob/admob_natives.hpp"
#include "sdk/ads/admob/ads_native_admob.hpp"
#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_native_object.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/image_loader.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

// Lower limits, in seconds, for the times that the scene sets: a timeRefresh of 5 is raised to 20.
constexpr int kShortestRefresh = 20, kShortestRefreshWhenEnable = 15;

// The slots that share one number. A slot numbered 0 or below is not matched with others and gets
// a layer to itself.
struct LayerNativeOb {
  int number;
  std::vector<engine::Ref<AdsNativeWrapper>> listNativeOb;
};

/// The slots on the screen; the last layer is on top.
struct ClickLayers {
  std::vector<LayerNativeOb> listLayerNative;

  void letTopLayerClick() const {
    for (const LayerNativeOb& layer : listLayerNative) {
      for (const auto& slot : layer.listNativeOb) {
        // The top layer is recognised by its address, so the loop has to walk references; a copy
        // would never equal back().
        if (slot && slot->adNativeObject) slot->adNativeObject->setEnableClick(&layer == &listLayerNative.back());
      }
    }
  }
};

}  // namespace

std::string nameOf(E_PlacementNative placement) {
  static constexpr std::array kNames{
      "nt_default", "nt_choise_langage", "nt_splash",  "nt_main",   "nt_shop",   "nt_loading", "nt_win",
      "nt_lose",    "nt_setting",        "nt_profile", "nt_other1", "nt_other2", "nt_other3"};
  // The names are indexed by the enum's value, so both lists must keep the same order: nt_win is 6
  // and finds the seventh name. A value past the end makes at() throw.
  return kNames.at(static_cast<std::size_t>(placement));
}

// The scene must have set the view by now; it is used without a test here and in the methods
// below.
void AdsNativeWrapper::onCreate() { adNativeObject->initAd(); }

void AdsNativeWrapper::onEnable() {
  checkAddLayer();
  timeRefresh = std::max(timeRefresh, kShortestRefresh);
  timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, kShortestRefreshWhenEnable);
  // On the first enable isStart is still false, which leaves the first request to checkShowStart.
  // Later enables ask again if there is no ad yet or the one shown is too old.
  if (isStart && (!isLoaed || isOlderThan(timeRefreshWhenEnable))) {
    // Dated before the answer comes, so that the frame callback does not ask a second time while
    // this request is under way.
    if (isLoaed) tLoadAd = ad_clock::now();
    getAd();
  }
  showAds();
}

void AdsNativeWrapper::onStart() {
  if (AdsHelper::Instance) return checkShowStart();
  // Without the helper, one more start is tried 0.2 seconds later. It goes ahead whether or not
  // the helper exists by then, and getAd makes the test again.
  AdsProcessCB::Post(owned(&AdsNativeWrapper::checkShowStart), 0.2f);
}

void AdsNativeWrapper::checkShowStart() {
  // Set before the delay, so a slot that is enabled again during timeDelayShow asks at once.
  isStart = true;
  if (timeDelayShow <= 0) return getAd();
  AdsProcessCB::Post(owned(&AdsNativeWrapper::getAd), static_cast<float>(timeDelayShow));
}

void AdsNativeWrapper::onFrame() {
  if (!isLoaed && !isShowZuVizi) return;
  tCount4CheckRefresh += engine::Time::delta();
  // The age is looked at about once a second rather than on every frame.
  if (tCount4CheckRefresh < 1) return;
  tCount4CheckRefresh = 0;
  if (!isOlderThan(timeRefresh)) return;
  // Renewed before the result is known, so a refresh that fails waits a full timeRefresh before
  // the next try. The counter set to -1 puts the next check about two seconds away.
  tLoadAd = ad_clock::now();
  tCount4CheckRefresh = -1;
  isLoaed ? getAd() : getPromo();
}

void AdsNativeWrapper::onDestroy() {
  if (AdsHelper::Instance) AdsHelper::Instance->freeNative(adNativeObject.get());
  checkRemoveLayer();
}

bool AdsNativeWrapper::isOlderThan(int seconds) const { return ad_clock::now() - tLoadAd >= seconds * 1000LL; }

bool AdsNativeWrapper::hideIfRuledOut() {
  AdsHelper* ads = AdsHelper::Instance.get();
  const AdCfPlacement* rule = ads ? ads->getCfAdsPlacement(nameOf(placement), defaultShow) : nullptr;
  // Only a flag of 0 rules the slot out; with no helper or no rule it passes. Just the view is
  // hidden, so the slot itself stays enabled.
  if (!rule || rule->flagShow != 0) return false;
  adNativeObject->object().hide();
  return true;
}

bool AdsNativeWrapper::closeIfAdFree() {
  if (stillShowWhenRmAd || !AdsHelper::isRemoveAds(0)) return false;
  // Hides the whole slot, where hideIfRuledOut hides only its view.
  object().hide();
  return true;
}

void AdsNativeWrapper::showAds() {
  if (!closeIfAdFree() && !hideIfRuledOut()) adNativeObject->object().setActive(isLoaed || isShowZuVizi);
}

void AdsNativeWrapper::getAd() {
  if (!AdsHelper::Instance || hideIfRuledOut()) return;
  // With no ad up, a first call picks a game, and a later call whose game has not come up yet
  // loads its pictures again. The request for a network's ad goes out in every one of these cases.
  if (!isLoaed && !zuViziPromo) {
    getPromo();
  } else if (!isLoaed && !isShowZuVizi) {
    loadAndShowPromo();
  }
  const auto hear = [this](AD_State state) {
    if (state == AD_LOAD_OK) onNativeShown();
    // A refresh that fails while an ad is up starts no promotion.
    if (state == AD_LOAD_FAIL && !isLoaed) getPromo();
  };
  AdsHelper::Instance->showNative(nameOf(placement), adNativeObject.get(), isLoaed, stillShowWhenRmAd, owned(hear),
                                  defaultShow);
}

void AdsNativeWrapper::onNativeShown() {
  isShowZuVizi = false;
  isLoaed = true;
  tLoadAd = ad_clock::now();
  adNativeObject->switchAdType(AdsNativeObject::kNetworkAd);
}

void AdsNativeWrapper::getPromo() {
  if (hideIfRuledOut()) return;
  zuViziPromo = FIRhelper::Instance ? FIRhelper::Instance->getGame4Native(AdOrientation) : nullptr;
  loadAndShowPromo();
}

void AdsNativeWrapper::loadAndShowPromo() {
  if (closeIfAdFree() || !zuViziPromo) return;
  // The game travels with the callback, because zuViziPromo may name another one by the time the
  // picture arrives.
  const auto arrived = owned([this, game = zuViziPromo](engine::TexturePtr picture) {
    if (!picture) return;
    // The icon is fetched only if the view has an active one, and then both pictures are pushed
    // together.
    adNativeObject->isActiveIcon() ? downicGame(game, picture) : pushPromoGame(game, nullptr, picture);
  });
  if (AdOrientation == MyAdNativeOrient::Horizontal) {
    ImageLoader::loadImageTexture(zuViziPromo->imgH, 556, 256, arrived);
  } else {
    ImageLoader::loadImageTexture(zuViziPromo->imgV, 256, 292, arrived);
  }
}

void AdsNativeWrapper::downicGame(PromoGamePtr game, engine::TexturePtr ttContent) {
  // A null icon is passed on as it is, since the content picture alone is enough for
  // pushPromoToNative.
  const auto arrived = [this, game, ttContent](engine::TexturePtr icon) { pushPromoGame(game, icon, ttContent); };
  ImageLoader::loadImageTexture(game->getImg(0), ImageLoader::kIconSize, ImageLoader::kIconSize, owned(arrived));
}

void AdsNativeWrapper::pushPromoGame(PromoGamePtr game, engine::TexturePtr ttIcon, engine::TexturePtr ttContent) {
  // An ad may have come up while the pictures were loading; without this test the promotion would
  // overwrite it.
  if (isLoaed) return;
  tLoadAd = ad_clock::now();
  isShowZuVizi = true;
  adNativeObject->pushPromoToNative(std::move(game), std::move(ttIcon), std::move(ttContent));
  adNativeObject->switchAdType(AdsNativeObject::kPromotion);
}

void AdsNativeWrapper::loadAd() {
  if (isLoading || !AdsHelper::Instance || !AdsHelper::Instance->adsAdmobMy) return;
  const AdPlacementNative* record = AdsHelper::Instance->adsAdmobMy->getPlNt(nameOf(placement));
  if (!record) return;
  // A copy, so the walk through the ids does not depend on the record staying as it is between
  // attempts.
  adEcmpLoad = record->adECPM;
  tryLoadNative(0);
}

void AdsNativeWrapper::tryLoadNative(int idxId) {
  // The flag doubles as the end test: with three ids, index 3 clears it and the walk stops, which
  // lets loadAd start another.
  isLoading = idxId < std::ssize(adEcmpLoad.list);
  if (!isLoading) return;
  const std::string unitId = adEcmpLoad.list[idxId].adsId;

  platform::NativeAdSdk::Handlers handlers;
  handlers.loaded = owned([this, unitId](platform::NativeAdPtr ad) {
    isLoading = false;
    tLoadAd = ad_clock::now();
    // Attached before the ad is moved into its record on the next line. The id is captured by
    // value because payment is reported after this call has returned.
    ad->onPaid([unitId](const platform::PaidValue& paid) { reportNativeRevenue(unitId, paid); });
    const auto record = std::make_shared<AdsNativeAdmob>(AdsNativeAdmob{std::move(ad), unitId, true, false, tLoadAd});
    AdsProcessCB::Post(owned([this, record] { adNativeObject->pushNativeToView(nameOf(placement), record, {}); }),
                       0.001f);
  });
  // Each failure moves on to the next id, in list order.
  handlers.failed = owned([this, idxId](const std::string&) { tryLoadNative(idxId + 1); });
  handlers.clicked = [] {
    if (SDKManager::Instance) SDKManager::Instance->onClickAd();
  };
  engine::sdk<platform::NativeAdSdk>().load(unitId, std::move(handlers));
}

void AdsNativeWrapper::checkAddLayer() {
  ClickLayers& layers = engine::perWorld<ClickLayers>();
  std::vector<LayerNativeOb>& stack = layers.listLayerNative;
  // A number above 0 joins its layer where that stands in the stack. With layers 1 and 2 open, a
  // new slot numbered 1 joins the lower one and layer 2 keeps the clicks.
  auto layer = layerObject > 0 ? std::ranges::find(stack, layerObject, &LayerNativeOb::number) : stack.end();
  // The iterator is replaced by the one that insert returns, since growing the vector invalidates
  // the old one.
  if (layer == stack.end()) layer = stack.insert(layer, LayerNativeOb{layerObject});
  layer->listNativeOb.emplace_back(this);
  layers.letTopLayerClick();
}

void AdsNativeWrapper::checkRemoveLayer() {
  ClickLayers& layers = engine::perWorld<ClickLayers>();
  for (LayerNativeOb& layer : layers.listLayerNative) {
    // Runs on disable and again on destroy; the second pass finds nothing of this slot. Slots that
    // no longer exist are cleared out along the way.
    std::erase_if(layer.listNativeOb, [this](const auto& slot) { return !slot || slot.get() == this; });
  }
  // Empty layers must go before clicks are handed out: an empty one left on top would leave every
  // slot without them.
  std::erase_if(layers.listLayerNative, [](const LayerNativeOb& layer) { return layer.listNativeOb.empty(); });
  layers.letTopLayerClick();
}

void AdsNativeSwitcher::ShowNativeAd() {
  if (adsNativeWrapper) adsNativeWrapper->show();
}

void AdsNativeSwitcher::HideNativeAd() {
  if (adsNativeWrapper) adsNativeWrapper->hide();
}

void AdsNativeSwitcher::onEnable() {
  // With customized set, enabling or disabling this object leaves the slot as it is.
  if (!customized) ShowNativeAd();
}

void AdsNativeSwitcher::onDisable() {
  if (!customized) HideNativeAd();
}

}  // namespace zuvizi::sdk
