/*
 * Decides when an audio ad may play and which network plays it. A call to `show` passes the gates
 * in `dueAd`, then `getAd` walks the rotation to a willing network, which is asked to play.
 * Networks report back through `onShowAd` and `onCloseAd`, and these set the time from which the
 * rest between ads is counted. `onStart` must have built the rotation first, since an empty one
 * yields no ad.
 */
#include "sdk/ads/inscene/ad_audio_helper.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "sdk/ads/core/ad_clock.hpp"
#include "sdk/ads/core/full_screen_ads.hpp"
#include "sdk/shell/sdk_util.hpp"

namespace zuvizi::sdk {
namespace {

constexpr engine::Stored<bool> kAudioAdsOn{"cf_adaudio_enable", true};
// Network 0 stands here twice, so it is asked first in two turns out of three.
constexpr engine::Stored<std::string> kRotation{"cf_list_adaudio", "0,1,0"};
constexpr engine::Stored<int> kAudioMobPlays{"cf_count_show_aodiomob", 3};
constexpr engine::Stored<int> kSecondsBetween{"cf_adaudio_deltatime", 90};
constexpr std::string_view kFullsFirst = "cf_adaudio_cofull";
constexpr int kFullsBeforeRectangle = 0, kFullsBeforeOffset = 3;

}  // namespace

void AdAudioHelper::onCreate() {
  if (takeOffice(*this)) wakeNetworks();
}

void AdAudioHelper::onStart() {
  // A helper that did not take office leaves the networks alone.
  if (Instance != this) return;
  CfCountShowAudioMob = kAudioMobPlays();
  initListAdAu(kRotation());
  tellAll(&BaseAdAudio::onManagerStart);
}

void AdAudioHelper::initListAdAu(const std::string& datalist) {
  SdkUtil::logd("didaz: adau AdAudioHelper initListAdAu={}", datalist);
  ListTypeAdUse.clear();
  if (!kAudioAdsOn()) return;
  buildRotation(datalist);
  // A rebuilt rotation goes on from where the old one stood, unless it has become too short for
  // that index.
  if (idxShow >= std::ssize(ListTypeAdUse)) idxShow = 0;
}

void AdAudioHelper::show(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) {
  if (BaseAdAudio* ad = dueAd(kFullsBeforeRectangle)) ad->show(cv, rectTf);
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
  if (BaseAdAudio* ad = dueAd(kFullsBeforeOffset)) ad->show(xOffset, yOffset, size);
}

BaseAdAudio* AdAudioHelper::dueAd(int fullsFirst) {
  const int shown = FullScreenAds::kFullsShown();
  // The count must be exceeded, not just reached: with nothing stored, a rectangle needs 1
  // interstitial shown before it and an offset needs 4.
  const int toExceed = engine::prefs().getInt(kFullsFirst, fullsFirst);
  SdkUtil::logd("didaz: adau AdAudioHelper show cofuu={}, cf={}", shown, toExceed);
  if (!Instance) return nullptr;

  // `getAd` comes last because it moves the rotation; a closed gate costs no network its turn.
  if (Instance->wouldStartOne() && shown > toExceed) return Instance->getAd();
  SdkUtil::logd("didaz: adau AdAudioHelper show cf time={}", Instance->isOverTimeShow());
  return nullptr;
}

void AdAudioHelper::hide() {
  if (Instance) Instance->tellAll(&BaseAdAudio::hideAds);
}

void AdAudioHelper::close() {
  if (Instance) Instance->tellAll(&BaseAdAudio::close);
}

void AdAudioHelper::onShowAd(BaseAdAudio&) { tShowAd = ad_clock::now(); }

// The end of an ad restarts the rest, so its own length does not count towards it.
void AdAudioHelper::onCloseAd(BaseAdAudio&) { tShowAd = ad_clock::now(); }

bool AdAudioHelper::isOverTimeShow() const {
  // The setting is in seconds and the clock in milliseconds: 90 becomes 90000. The product is
  // taken in 64 bits, so a large setting cannot overflow.
  return ad_clock::now() - tShowAd >= std::int64_t{kSecondsBetween()} * 1000;
}

bool AdAudioHelper::isPlaying() const {
  return std::ranges::any_of(listAdUse, [](const auto& entry) { return entry.second && entry.second->isPlaying(); });
}

bool AdAudioHelper::wouldStartOne() const { return !isPlaying() && isOverTimeShow() && kAudioAdsOn(); }

BaseAdAudio* AdAudioHelper::getAd() {
  // One round at most. An unwilling network loses its turn, and the next call goes on after the
  // last one asked.
  for (std::size_t tries = 0; tries < ListTypeAdUse.size(); ++tries) {
    BaseAdAudio* next = network(takeTurn(ListTypeAdUse, idxShow));
    if (next && next->isShow()) return next;
  }
  return nullptr;
}

}  // namespace zuvizi::sdk
