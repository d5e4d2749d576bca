#pragma once

#include "engine/ref.hpp"

namespace zuvizi::sdk {

/// What an ad request reports. The states that end in 2 are those of the second ad of a pair.
enum class AD_State {
  AD_NONE,
  AD_LOAD_FAIL,
  AD_LOAD_OK,
  AD_LOAD_OK_WAIT,
  AD_SHOW_FAIL,
  AD_SHOW,
  AD_SHOW_MISS_CB,  ///< Neither failed nor closed after 3 s. A healthy ad reports it too, and its close later.
  AD_REWARD_FAIL,
  AD_REWARD_OK,
  AD_CLOSE,
  AD_LOAD_FROM_EXIST,
  AD_SHOW_FAIL2,
  AD_SHOW2,
  AD_CLOSE2,
};
using enum AD_State;

using AdCallBack = engine::Callback<AD_State>;

/// The last state of a full-screen request: no ad is on the screen any more.
constexpr bool endsShow(AD_State state) {
  return state == AD_SHOW_FAIL || state == AD_CLOSE || state == AD_SHOW_FAIL2 || state == AD_CLOSE2;
}

/// Clears a stored callback and then answers it, so that it may start the next request.
inline void answerOnce(AdCallBack& stored, AD_State state) { std::exchange(stored, nullptr)(state); }

/// What `AdsHelper::showGift` answers.
enum GiftAnswer : int {
  kGiftShown = 0,
  kGiftNotAllowedNow = -1,
  kGiftNotLoaded = -2,
  kGiftAnotherAdShowing = -3,
  kGiftMaskedOff = -4,
};

enum class AD_BANNER_POS { TOP, BOTTOM, CENTER, TOPDOWN };
enum class App_Open_ad_Orien { Orien_Portraid, Orien_Landscape };
enum class MyAdNativeOrient { Vertical, Horizontal };

/// The ids that waterfalls are written in. Stored and remote configurations hold them as numbers.
namespace NetworkId {
inline constexpr int kAdmob = 0, kIron = 3, kMax = 6, kMyTarget = 8, kYandex = 9, kAdmobLow = 10, kMaxLow = 11,
                     kTopon = 12, kMaxPlugin = 60;
/// Other formats standing in for an interstitial. In an interstitial list 60 means the plug-in's native ad.
inline constexpr int kAdmobNativeFull = 20, kAdmobOpenAd = 21, kMaxNativeFull = 60, kMaxOpenAd = 61;
}  // namespace NetworkId

}  // namespace zuvizi::sdk
