/*
 * Gives out the strings that the adapters fall back on or start from, each made anew on every
 * call. The Admob placement functions return whole entries that begin with a default placement
 * name, while the others return a bare value. The functions are inline so that several sources can
 * include this header.
 */
#pragma once

#include "sdk/ads/core/ad_unit_ids.hpp"

/// The built-in placement strings, ladders and keys, made from the operator's settings.
namespace zuvizi::sdk::AdIdsConfig {

inline std::string AdmobPlOpenAd() { return AdUnitIds::kAdmobOpen.entryFor("openad_default"); }
inline std::string AdmobPlBanner() { return AdUnitIds::kAdmobBanner.entryFor("bn_default"); }
// This entry and the rectangle's are fixed texts with nothing after the last comma, so unlike
// their neighbours they carry no ad unit id.
inline std::string AdmobPlCl() { return "cl_default,-1,"; }
inline std::string AdmobPlRect() { return "rect_default,-1,"; }
inline std::string AdmobPlNative() { return AdUnitIds::kAdmobNative.entryFor("nt_default"); }
// Three functions use the name full_default. Their entries do not collide, because each is read
// into a placement map of its own.
inline std::string AdmobPlNtFull() { return AdUnitIds::kAdmobNativeFull.entryFor("full_default"); }
inline std::string AdmobPlFullImg() { return AdUnitIds::kAdmobLowFull.entryFor("full_default"); }
inline std::string AdmobPlFullAll() { return AdUnitIds::kAdmobFull.entryFor("full_default"); }
inline std::string AdmobPlGift() { return AdUnitIds::kAdmobGift.entryFor("gift_default"); }

inline std::string TargetBnFloor() { return AdUnitIds::kMyTargetBanner.value(); }
inline std::string TargetFullFloor() { return AdUnitIds::kMyTargetFull.value(); }
inline std::string TargetGiftFloor() { return AdUnitIds::kMyTargetGift.value(); }
inline std::string YandexBnFloor() { return AdUnitIds::kYandexBanner.value(); }
inline std::string YandexFullFloor() { return AdUnitIds::kYandexFull.value(); }
inline std::string YandexGiftFloor() { return AdUnitIds::kYandexGift.value(); }

// This setting and those below are built on the spot from a key and a built-in text, not taken
// from AdUnitIds.
inline std::string AdmobImmirsive() {
  return AdSetting{"admob_immersive_id", "ca-app-pub-0000000000000000/1000000008"}.value();
}
inline std::string AdvertyApiKey() { return AdSetting{"adverty_api_key", ""}.value(); }
inline std::string OdeeoAppkey() { return AdSetting{"odeeo_app_key", "00000000-0000-0000-0000-000000000000"}.value(); }
inline std::string OdeeoPlacementId() { return AdSetting{"odeeo_placement_id", "100000001"}.value(); }

}  // namespace zuvizi::sdk::AdIdsConfig
