/*
 * Runs the loading and showing of full-screen placements for one adapter, with the format's rules
 * deciding which record map and which extra steps apply. A load walks the placement's price
 * ladder, one network request at a time, and the network's answers come back through handle, which
 * moves the record's flags on. A show needs a loaded record; its callback is kept in the record
 * and told through the queue as events arrive, until the ad fails or is dismissed. A ticket per
 * record cancels retries that a newer load has overtaken. The rewarded result is one flag on the
 * adapter, shared by its placements, so it is cleared around each show.
 */
#include "sdk/ads/core/full_screen_cycle.hpp"

#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/analytics/fir_helper.hpp"

namespace zuvizi::sdk {
namespace {

using platform::AdEvent;
using platform::AdFormat;
using Record = engine::Ref<AdPlacementFull>;

constexpr float kRetrySeconds = 1;

// The callback is copied into the queued closure, so the record's own can be cleared right after
// this call, as the two endings do.
void tell(const AdPlacementFull& record, AD_State state) {
  if (record.cbShow) AdsProcessCB::Post(engine::unowned([cb = record.cbShow, state] { cb(state); }));
}

}  // namespace

PlacementMap<AdPlacementFull>& FullScreenCycle::records() {
  switch (rules_.format) {
    case AdFormat::Open: return adapter_.dicPLOpenAd;
    case AdFormat::NativeFull: return adapter_.dicPLNtFull;
    case AdFormat::Gift: return adapter_.dicPLGift;
    default: return adapter_.dicPLFull;
  }
}

AdPlacementFull* FullScreenCycle::find(const std::string& placement, bool is4Show) {
  switch (rules_.format) {
    case AdFormat::Open: return adapter_.getPlOpenAd(placement);
    case AdFormat::NativeFull: return adapter_.getPlNtFull(placement, is4Show);
    case AdFormat::Gift: return adapter_.getPlGift(placement);
    default: return adapter_.getPlFull(placement, is4Show);
  }
}

// Loading.

void FullScreenCycle::load(const std::string& placement, AdCallBack cb) {
  AdPlacementFull* record = find(placement, false);
  if (!record) return cb(AD_LOAD_FAIL);
  // The loaded mark is checked against the network first, so an ad that it no longer holds is
  // loaded again. One on the screen is left alone.
  if (record->isloaded && !isOnScreen(*record)) record->isloaded = network_.stillHolds(rules_.format, *record);
  if (record->isLoading || record->isloaded) return;

  takeLadderIsNew();
  // A new ticket makes a retry still waiting from an earlier load give up when its time comes.
  ++loadTicket(*record);
  record->cbLoad = std::move(cb);
  record->countLoad = 0;
  record->adECPM.idxCurrEcpm = 0;
  tryLoad(*record);
}

void FullScreenCycle::tryLoad(AdPlacementFull& record) {
  const AdECPMItem* rung = record.adECPM.current();
  // The flag keeps the priority of the rung being requested. With idxHighPriority at 1, rungs 0
  // and 1 are high and rung 2 is not.
  record.isAdHigh = rung && record.adECPM.idxCurrEcpm <= record.adECPM.idxHighPriority;
  // countLoad counts timed retries, not rungs. With toTryLoad at 3, requests go out at 0, 1 and 2,
  // and at 3 the listener hears AD_LOAD_FAIL.
  if (!rung || record.countLoad >= adapter_.toTryLoad) return answerOnce(record.cbLoad, AD_LOAD_FAIL);
  // An id without the expected mark is not sent to the network. It counts as a failed load and so
  // leads to the next rung or a timed retry.
  if (rung->adsId.find(rules_.idMark) == std::string::npos) return onLoadFailed(record);

  record.isloaded = false;
  record.isLoading = network_.requestLoad(rules_.format, record.placement, rung->adsId);
  if (!record.isLoading) answerOnce(record.cbLoad, AD_LOAD_FAIL);
}

// Reads the flag and clears it in one step, so a new ladder is noticed once. Rules without such a
// flag answer false.
bool FullScreenCycle::takeLadderIsNew() { return rules_.ladderIsNew && std::exchange(*rules_.ladderIsNew, false); }

void FullScreenCycle::onLoaded(AdPlacementFull& record) {
  takeLadderIsNew();
  ++loadTicket(record);
  record.countLoad = 0;
  record.isLoading = false;
  record.isloaded = true;
  const auto answer = record.owned([&record] { answerOnce(record.cbLoad, AD_LOAD_OK); });
  rules_.queuesLoadOk ? AdsProcessCB::Post(answer) : answer();
}

void FullScreenCycle::onLoadFailed(AdPlacementFull& record) {
  record.isLoading = record.isloaded = false;
  AdECPMs& ladder = record.adECPM;
  // With three rungs, failures lead from 0 to 1 to 2 without delay. At 2 the test is 3 < 3, so the
  // timed retry takes over and asks for that last rung again. A ladder replaced meanwhile starts
  // at 0 instead.
  if (rules_.stepsDown && ladder.idxCurrEcpm + 1 < std::ssize(ladder.list)) {
    ladder.idxCurrEcpm = takeLadderIsNew() ? 0 : ladder.idxCurrEcpm + 1;
    return tryLoad(record);
  }

  // The record is idle meanwhile, so a newer load may overtake this one.
  const auto retry = [this, failed = Record(record), ticket = loadTicket(record)] {
    // The record may be gone by now, or a newer load or a finished one may have changed its
    // ticket. In either case this retry must not touch it.
    if (!failed || loadTicket(*failed) != ticket) return;
    ++failed->countLoad;
    tryLoad(*failed);
  };
  AdsProcessCB::Post(owned(retry), kRetrySeconds);
}

int FullScreenCycle::loaded(const std::string& placement) {
  AdPlacementFull* record = find(placement, true);
  return record ? loaded(*record) : AdsBase::kNotLoaded;
}

int FullScreenCycle::loaded(AdPlacementFull& record) {
  // The flag alone is not enough: the network is asked again, since it may have let the ad go
  // after loading it.
  if (!record.isloaded || !network_.stillHolds(rules_.format, record)) return AdsBase::kNotLoaded;
  const bool hasPriorities = rules_.format == AdFormat::Full || isGift();
  const bool isHigh = record.isAdHigh && record.adECPM.idxCurrEcpm <= record.adECPM.idxHighPriority;
  return hasPriorities && isHigh ? AdsBase::kLoadedHighPriority : AdsBase::kLoaded;
}

void FullScreenCycle::clear(const std::string& placement) {
  AdPlacementFull* record = find(placement, true);
  // Only an ordinary loaded ad is cleared; a high-priority one is kept.
  if (!record || loaded(*record) != AdsBase::kLoaded) return;
  network_.requestClear(rules_.format, record->placement);
  record->isAdHigh = record->isloaded = false;
}

// Showing.

AdPlacementFull* FullScreenCycle::findToShow(const std::string& placement, bool isShow2) {
  AdPlacementFull* found = find(placement, true);
  if (!found || !isShow2 || !isOnScreen(*found)) return found;

  // The first ad of the pair still counts as loaded, and must not be taken for the second as well.
  found = nullptr;
  if (rules_.format == AdFormat::Open) return found;  // One placement never stands in for another there.
  // The search does not stop at the first match, so the last loaded record that is off the screen
  // is used.
  for (AdPlacementFull& other : records()) {
    if (other.isloaded && !isOnScreen(other)) found = &other;
  }
  return found;
}

bool FullScreenCycle::show(const std::string& placement, const ShowOptions& options, AdCallBack cb) {
  AdPlacementFull* record = findToShow(placement, options.isShow2);
  if (!record || loaded(*record) == AdsBase::kNotLoaded) return false;
  record->countLoad = 0;
  // A refusal unmarks the ad, so the next load fetches a new one instead of stopping at the old
  // mark. The callback is stored only after the request is accepted.
  if (!ask(*record, options)) {
    record->isloaded = false;
    return false;
  }
  beginShow(*record, std::move(cb));
  return true;
}

// An ad that is on the screen already is asked again at once: its callback stays unless the network takes the request.
bool FullScreenCycle::ask(AdPlacementFull& record, const ShowOptions& options) {
  if (options.delaySeconds <= 0 || isOnScreen(record)) return network_.requestShow(rules_.format, record, options);

  const auto askLater = [this, chosen = Record(record), options] {
    // The caller was already told true, so a late refusal cannot be returned. It is reported as a
    // failed show with its close, the same two steps that handle takes for FailedToShow.
    if (!chosen || network_.requestShow(rules_.format, *chosen, options)) return;
    onShowFailed(*chosen);
    announceClose(chosen->placement);
  };
  AdsProcessCB::Post(owned(askLater), options.delaySeconds);
  return true;
}

void FullScreenCycle::beginShow(AdPlacementFull& record, AdCallBack cb) {
  // Held until the ad is over, even by a caller that has gone or never listened.
  record.cbShow = engine::unowned([cb = std::move(cb)](AD_State state) { cb(state); });
  if (rules_.unloadsAtShow) record.isloaded = false;
  // A reward left over from an earlier ad must not be paid out for this one.
  if (isGift()) adapter_.isRewardCom = false;
}

void FullScreenCycle::endShow(AdPlacementFull& record) {
  record.isLoading = record.isloaded = false;
  if (isOnScreen(record) && adapter_.advhelper) adapter_.advhelper->onCloseFullGift(!isGift());
}

// The network may report the same failure again, or close what it could not show: the caller has heard the end.
void FullScreenCycle::onShowFailed(AdPlacementFull& record) {
  endShow(record);
  if (isGift()) tell(record, AD_REWARD_FAIL);
  tell(record, AD_SHOW_FAIL);
  record.cbShow = nullptr;
}

void FullScreenCycle::onDismissed(AdPlacementFull& record) {
  endShow(record);
  // The reward result goes into the queue before the close. isRewardCom is read here, so handle
  // may clear it only after this method returns.
  if (isGift()) tell(record, adapter_.isRewardCom ? AD_REWARD_OK : AD_REWARD_FAIL);
  tell(record, AD_CLOSE);
  record.cbShow = nullptr;
  record.countLoad = 0;
}

void FullScreenCycle::announceClose(const std::string& placement) {
  isGift() ? adapter_.onGiftClose(placement) : adapter_.onFullClose(placement);
}

void FullScreenCycle::countImpression() const {
  const AdFormat format = rules_.format;
  // The second ad of a pair is left out of these totals, and each format has its own flag for it.
  const bool isSecond = (format == AdFormat::Full && adapter_.isFull2) ||
                        (format == AdFormat::NativeFull && adapter_.isFullNt2) ||
                        (format == AdFormat::Open && adapter_.isOpenAd2);
  if (!rules_.impressionEvent || isSecond) return;
  FIRhelper::logEvent("show_ads_total_imp");
  FIRhelper::logEvent(isGift() ? "show_ads_reward_imp" : "show_ads_full_imp");
  FIRhelper::logEvent(rules_.impressionEvent);
}

void FullScreenCycle::handle(const AdEvent& event) {
  using enum AdEvent::Kind;
  // The record may be null for an unknown placement. Record steps are then skipped, but a failed
  // show or a dismissal still announces its close.
  AdPlacementFull* record = records().find(event.placement);
  switch (event.kind) {
    case Loaded:
      if (record) onLoaded(*record);
      break;
    case LoadFail:
      if (record) onLoadFailed(*record);
      break;
    case Showed:
      if (!record) break;
      // The last ad's reward may still have been in the queue as this show began.
      if (isGift()) adapter_.isRewardCom = false;
      tell(*record, AD_SHOW);
      break;
    case FailedToShow:
      if (record) onShowFailed(*record);
      announceClose(event.placement);
      break;
    case Dismissed:
      if (record) onDismissed(*record);
      announceClose(event.placement);
      if (isGift()) adapter_.isRewardCom = false;
      break;
    case FinishShow:
      if (adapter_.advhelper) adapter_.advhelper->onCloseFullGift(true);
      break;
    // The reward is only noted here; the caller hears of it when the ad is dismissed.
    case Reward: adapter_.isRewardCom = true; break;
    case Paid: countImpression(); break;
    case Click:
    case Impression: break;
  }
}

}  // namespace zuvizi::sdk
