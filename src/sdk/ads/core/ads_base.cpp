/*
 * Supplies what the ad adapters share: unit ids that survive a restart, the search for the record
 * that serves a placement name, the reload after a close, and default answers for formats that an
 * adapter lacks. Creation fills in the ids and switches the adapter off before its own AdsAwake
 * runs. Later, loads and shows find their record by the asked name or the format's default, and
 * the loaded queries answer from that record's flag. After a close, a delayed task asks AdsHelper
 * for the next ad.
 */
#include "sdk/ads/core/ads_base.hpp"

#include "engine/engine.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/core/rule_text.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kReloadAfterCloseSeconds = 2;

// The network id keeps adapters apart: type 3 with "full" gives "mem_df3_full_id". Changing this
// spelling would lose the ids already stored on devices.
std::string storedIdKey(int adsType, std::string_view format) { return fmt::format("mem_df{}_{}_id", adsType, format); }

void replaceId(std::string& id, const std::string& adid, const std::string& key) {
  if (adid.size() <= 3) return;
  // The member and the stored value change together, so the new id serves both now and after a
  // restart.
  id = adid;
  engine::prefs().setString(key, adid);
}

// Looks for the record under key, then under fallback, and notes the asked name in the one it
// finds. Names without a record of their own share the default one, whose getPlacement then holds
// the latest of them.
template <class Record>
Record* lookUp(PlacementMap<Record>& dic, std::string_view key, std::string_view fallback, const std::string& asked) {
  Record* record = dic.find(key);
  if (!record) record = dic.find(fallback);
  if (record) record->getPlacement = asked;
  return record;
}

AdPlacementFull* lookUpFullScreen(PlacementMap<AdPlacementFull>& dic, const std::string& placement, bool is4Show) {
  // A "full_2_" name falls back to the second default only if that record exists; otherwise it
  // shares the ordinary default.
  const bool second = placement.starts_with("full_2_") && dic.find(AdsBase::PLFull2Default);
  AdPlacementFull* found = lookUp(dic, placement, second ? AdsBase::PLFull2Default : AdsBase::PLFullDefault, placement);
  // A load needs the record that the name leads to, loaded or not. Only a show may turn to another
  // record, and only when its own has no ad ready.
  if (!is4Show || (found && found->isloaded)) return found;

  for (AdPlacementFull& record : dic) {
    if (!record.isloaded) continue;
    SdkUtil::logd("ads full {}-{} adbase getPlFull for isshow", placement, record.placement);
    record.getPlacement = placement;
    found = &record;
  }
  // With nothing loaded this is still the record found by name, or null, so callers must check
  // isloaded as well.
  return found;
}

int loadedState(const AdPlacementFull* record) {
  return record && record->isloaded ? AdsBase::kLoaded : AdsBase::kNotLoaded;
}

// Returns false so that a show without an implementation can report the failure and end in one
// statement.
bool refuse(const AdCallBack& cb) {
  cb(AD_LOAD_FAIL);
  return false;
}

}  // namespace

void AdsBase::onCreate() {
  appId = android_app_id;
  // Only the banner, full and gift ids have setters that store them, so only these are looked up
  // in the preferences, with the scene's id as the default.
  bannerId = engine::prefs().getString(storedIdKey(adsType, "bn"), android_bn_id);
  fullId = engine::prefs().getString(storedIdKey(adsType, "full"), android_full_id);
  giftId = engine::prefs().getString(storedIdKey(adsType, "gift"), android_gift_id);
  bannerCollapseId = android_bncl_id;
  nativeId = android_native_id;
  nativeFullId = android_native_full_id;
  // Must come before AdsAwake, where an adapter may enable itself; set afterwards, it would undo
  // that choice.
  isEnable = false;
  adsFullSubType = adsType;
  AdsAwake();
}

void AdsBase::setBannerId(const std::string& adid) { replaceId(bannerId, adid, storedIdKey(adsType, "bn")); }
void AdsBase::setFullId(const std::string& adid) { replaceId(fullId, adid, storedIdKey(adsType, "full")); }
void AdsBase::setGiftId(const std::string& adid) { replaceId(giftId, adid, storedIdKey(adsType, "gift")); }

AdPlacementFull* AdsBase::getPlOpenAd(const std::string& placement) {
  // "full_home" is looked up as "openad_home", but getPlacement keeps the name as it was asked
  // for.
  const std::string key = placement.starts_with("full_") ? rule_text::replaceAll(placement, "full_", "openad_")
                                                         : rule_text::withPrefix("openad_", placement);
  return lookUp(dicPLOpenAd, key, PLOpenDefault, placement);
}

AdPlacementBanner* AdsBase::getPlBanner(const std::string& placement, int type) {
  if (type == kNormalBanner) return lookUp(dicPLBanner, placement, PLBnDefault, placement);
  if (type == kCollapsibleBanner) return lookUp(dicPLCl, placement, PLClDefault, placement);
  // Any type other than normal or collapsible ends up here.
  return lookUp(dicPLRect, placement, PLRectDefault, placement);
}

AdPlacementNative* AdsBase::getPlNt(const std::string& placement) {
  return lookUp(dicPLNative, placement, PLNtDefault, placement);
}

AdPlacementNative* AdsBase::getPlNtCl(const std::string& placement) {
  // Shares its default name with the collapsible banners but searches a map of its own, so the two
  // kinds of record never mix.
  return lookUp(dicPLNativeCl, placement, PLClDefault, placement);
}

AdPlacementFull* AdsBase::getPlNtFull(const std::string& placement, bool is4Show) {
  // The prefixed name is also what getPlacement receives, unlike in getPlOpenAd.
  return lookUpFullScreen(dicPLNtFull, rule_text::withPrefix("full_", placement), is4Show);
}

AdPlacementFull* AdsBase::getPlFull(const std::string& placement, bool is4Show) {
  return lookUpFullScreen(dicPLFull, placement, is4Show);
}

AdPlacementFull* AdsBase::getPlGift(const std::string& placement) {
  return lookUp(dicPLGift, placement, PLGiftDefault, placement);
}

// These queries are not free of effects: each writes the asked name into the record it finds. Open
// ads and gifts count only under their own name or the default, while the two full-screen queries
// in between also accept any other loaded record.
int AdsBase::getOpenAdLoaded(const std::string& placement) { return loadedState(getPlOpenAd(placement)); }
int AdsBase::getNativeFullLoaded(const std::string& placement) { return loadedState(getPlNtFull(placement, true)); }
int AdsBase::getFullLoaded(const std::string& placement) { return loadedState(getPlFull(placement, true)); }
int AdsBase::getGiftLoaded(const std::string& placement) { return loadedState(getPlGift(placement)); }

void AdsBase::onFullClose(const std::string& placement) {
  AdsHelper* ads = advhelper.get();
  if (!ads || !ads->isFullLoadWhenClose) return;
  // The placement is copied because the caller's string may be gone when this runs. The level is
  // read at that time, so a player who moves from level 5 to 6 during the delay gets the ad for 6.
  const auto reload = [ads, placement] { ads->loadFull4ThisTurn(placement, false, ads->levelCurr4Full, 0, false); };
  AdsProcessCB::Instance().Enqueue(ads->owned(reload), kReloadAfterCloseSeconds);
}

void AdsBase::onGiftClose(const std::string& placement) {
  AdsHelper* ads = advhelper.get();
  // The flag is checked at the close, not again when the delayed load runs.
  if (!ads || !ads->isGiftLoadWhenClose) return;
  const auto reload = [ads, placement] { ads->loadGift4ThisTurn(placement, ads->levelCurr4Gift); };
  AdsProcessCB::Instance().Enqueue(ads->owned(reload), kReloadAfterCloseSeconds);
}

// What an adapter answers for a format that it does not have.

void AdsBase::tryLoadOpenAd(AdPlacementFull&) {}
// The failure is answered before this returns, so the caller's callback must cope with running
// inside the load call.
void AdsBase::loadOpenAd(const std::string&, AdCallBack cb) { refuse(cb); }
// False alone says that no show has begun, so the callback stays unanswered.
bool AdsBase::showOpenAd(const std::string&, bool, bool, AdCallBack) { return false; }

void AdsBase::tryLoadCollapseBanner(AdPlacementBanner&) {}
void AdsBase::loadCollapseBanner(const std::string&, AdCallBack) {}
// Here the callback hears AD_LOAD_FAIL in addition to the false result.
bool AdsBase::showCollapseBanner(const std::string&, const std::string&, int, int, float, AdCallBack cb) {
  return refuse(cb);
}

void AdsBase::tryLoadRectBanner(AdPlacementBanner&) {}
void AdsBase::loadRectBanner(const std::string&, AdCallBack) {}
bool AdsBase::showRectBanner(const std::string&, int, float, float, float, AdCallBack cb) { return refuse(cb); }

void AdsBase::tryLoadNative(AdPlacementNative&, int, AdsNativeObject*, AdCallBack) {}
void AdsBase::loadNative(const std::string&, AdsNativeObject*, AdCallBack) {}
bool AdsBase::showNative(const std::string&, AdsNativeObject*, bool, AdCallBack) { return false; }
void AdsBase::freeNative(AdsNativeObject*) {}

void AdsBase::tryLoadNtCl(AdPlacementNative&, AdCallBack) {}
void AdsBase::loadNtCl(const std::string&, AdCallBack) {}
bool AdsBase::showNtCl(const std::string&, int, int, float, AdCallBack) { return false; }

void AdsBase::tryLoadNativeFull(AdPlacementFull&) {}
void AdsBase::loadNativeFull(const std::string&, AdCallBack) {}
bool AdsBase::showNativeFull(const std::string&, bool, int, int, bool, AdCallBack) { return false; }

// An adapter that does not override these ignores the remote setting.
void AdsBase::initIdLow(const std::string&) {}
void AdsBase::setCfNtFull(const std::string&) {}

}  // namespace zuvizi::sdk
