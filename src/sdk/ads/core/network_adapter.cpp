/*
 * Gives an ad network the common handling of its formats. Each full-screen format that `serve` has
 * set up owns a `FullScreenCycle`, and loads, shows, clears and events are passed to the cycle of
 * their format. A format without one counts as not loaded and cannot be shown. Banners have no
 * cycle: the code here keeps their record and answers with failure. The rest are helpers for
 * starting a network and reading its click settings.
 */
#include "sdk/ads/core/network_adapter.hpp"

#include <fmt/ranges.h>

#include "engine/log.hpp"
#include "platform/text.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/core/network_keys.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr float kOpenAdDelaySeconds = 0.1f;

}  // namespace

// The cycle is built in place and holds references to this adapter, as both adapter and network.
// `try_emplace` keeps the first rules given for a format and ignores later ones.
void NetworkAdapter::serve(const FullScreenRules& rules) {
  cycles_.try_emplace(rules.format, *this, static_cast<FullScreenNetwork&>(*this), rules);
}

FullScreenCycle* NetworkAdapter::cycle(AdFormat format) {
  const auto found = cycles_.find(format);
  return found == cycles_.end() ? nullptr : &found->second;
}

void NetworkAdapter::handleFullScreen(const AdEvent& event) {
  SdkUtil::logd("ads full {} {} event={} id={} err={}", event.placement, getname(), event.kind, event.adsId, event.err);
  if (FullScreenCycle* served = cycle(event.format)) served->handle(event);
}

void NetworkAdapter::tryLoad(AdFormat format, AdPlacementFull& record) {
  FullScreenCycle* served = cycle(format);
  // With no cycle the waiting callback is still answered, so the caller is not left hanging.
  served ? served->tryLoad(record) : answerOnce(record.cbLoad, AD_LOAD_FAIL);
}

void NetworkAdapter::load(AdFormat format, const std::string& placement, const AdCallBack& cb) {
  FullScreenCycle* served = cycle(format);
  served ? served->load(placement, cb) : cb(AD_LOAD_FAIL);
}

bool NetworkAdapter::show(AdFormat format, const std::string& placement, const ShowOptions& options,
                          const AdCallBack& cb) {
  FullScreenCycle* served = cycle(format);
  // On false `cb` is not called, whether the format is not served or the cycle refuses; callers
  // must act on the result.
  return served && served->show(placement, options, cb);
}

void NetworkAdapter::clear(AdFormat format, const std::string& placement) {
  if (FullScreenCycle* served = cycle(format)) served->clear(placement);
}

int NetworkAdapter::loaded(AdFormat format, const std::string& placement) {
  FullScreenCycle* served = cycle(format);
  return served ? served->loaded(placement) : kNotLoaded;
}

bool NetworkAdapter::showOpenAd(const std::string& placement, bool isShow2, bool isDelay, AdCallBack cb) {
  isOpenAd2 = isShow2;
  if (!show(AdFormat::Open, placement, {isShow2, isDelay ? kOpenAdDelaySeconds : 0}, cb)) return false;
  // The wait screen goes up only after the show is accepted, so a refusal leaves nothing to close.
  // It is closed after the same 0.1 seconds that the cycle was given as its delay.
  if (SDKManager* shell = SDKManager::Instance.get(); shell && isDelay) {
    shell->showWait4ShowFull();
    AdsProcessCB::Post(shell->owned(&SDKManager::closeWaitShowFull), kOpenAdDelaySeconds);
  }
  return true;
}

void NetworkAdapter::loadNativeFull(const std::string& placement, AdCallBack cb) {
  if (FullScreenCycle* served = cycle(AdFormat::NativeFull)) served->load(placement, cb);
}

bool NetworkAdapter::showNativeFull(const std::string& placement, bool isShow2, int timeClose, int timeDelay,
                                    bool isAutoCloseWhenClick, AdCallBack cb) {
  // Set before the show is tried, so it changes even if the show is refused.
  isFullNt2 = isShow2;
  return show(AdFormat::NativeFull, placement, {isShow2, 0, timeClose, timeDelay, isAutoCloseWhenClick}, cb);
}

bool NetworkAdapter::showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallBack cb) {
  isFull2 = isShow2;
  return show(AdFormat::Full, placement, {isShow2, timeDelay}, cb);
}

bool NetworkAdapter::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
  return show(AdFormat::Gift, placement, {.delaySeconds = timeDelay}, cb);
}

void NetworkAdapter::tryLoadBanner(AdPlacementBanner& adpl) { answerOnce(adpl.cbLoad, AD_LOAD_FAIL); }

void NetworkAdapter::loadBanner(const std::string& placement, bool, AdCallBack cb) {
  AdPlacementBanner* record = getPlBanner(placement, kNormalBanner);
  if (!record) return cb(AD_LOAD_FAIL);
  // Replaced even while a load is running, so the newest callback gets that load's answer and the
  // earlier one is dropped. The counters below restart only for a new load.
  record->cbLoad = std::move(cb);
  if (record->isLoading) return;
  record->countLoad = record->adECPM.idxCurrEcpm = 0;
  tryLoadBanner(*record);
}

bool NetworkAdapter::showBanner(const std::string&, bool, int, int, AdCallBack cb, float, bool) {
  cb(AD_LOAD_FAIL);
  return false;
}

void NetworkAdapter::takeBannerPlace() {
  // Hides the others only while this network is the one the helper has as current.
  if (advhelper && advhelper->bnCurrShow == adsType) advhelper->hideOtherBanner(adsType);
}

int NetworkAdapter::orientation() const { return advhelper ? static_cast<int>(advhelper->bnOrien) : 0; }

void NetworkAdapter::tryInit(std::string_view failurePrefix, const std::function<void()>& build) {
  // Keeps a `std::exception` from a network's start-up from reaching the caller; it is logged
  // behind the prefix. Other thrown types pass through.
  try {
    build();
  } catch (const std::exception& error) {
    engine::log("{}{}", failurePrefix, error.what());
  }
}

std::optional<NetworkAdapter::ClickSettings> NetworkAdapter::parseClickSettings(const std::string& text,
                                                                                ClickSettings defaults) {
  const std::vector<std::string> fields = platform::split(text, ',');
  // A wrong number of fields rejects the whole text, but an unreadable field just keeps its
  // default. With defaults 1,2,3 the text "5,x,9" gives 5,2,9.
  if (fields.size() != defaults.size()) return std::nullopt;
  for (std::size_t i = 0; i < fields.size(); ++i) defaults[i] = platform::parseNumber(fields[i]).value_or(defaults[i]);
  return defaults;
}

std::string NetworkAdapter::storedClickSettings(const ClickSettings& defaults) {
  // The fallback is written in the comma form that `parseClickSettings` reads, so stored and
  // default settings can take the same path.
  return engine::prefs().getString(NetworkKeys::kNativeFullClickSettings, fmt::format("{}", fmt::join(defaults, ",")));
}

}  // namespace zuvizi::sdk
