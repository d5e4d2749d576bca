/*
 * Builds the network adapters and hands them to the ad facade. The bridges become named children
 * of one "AdNetworks" object, and the adapters become components of that object itself. Each
 * adapter is given the facade and its network id before the facade's field is set to it, and the
 * unit ids follow where an adapter needs them.
 */
#include "scenes/ads/adapters.hpp"

#include "sdk/ads/admob/ads_admob.hpp"
#include "sdk/ads/admob/ads_admob_my.hpp"
#include "sdk/ads/admob/ads_admob_my_bridge.hpp"
#include "sdk/ads/admob/ads_admob_my_low.hpp"
#include "sdk/ads/core/ad_unit_ids.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/networks/ads_max.hpp"
#include "sdk/ads/networks/ads_max_my.hpp"
#include "sdk/ads/networks/ads_max_my_bridge.hpp"
#include "sdk/ads/networks/slot_plugin_adapter.hpp"
#include "sdk/ads/networks/slot_plugin_bridge.hpp"

namespace scenes {
namespace {

using namespace zuvizi::sdk;
using namespace AdUnitIds;
using engine::Object;

// The fold over the comma runs from left to right, so the children appear in the order of the
// template arguments, one for each bridge.
template <class... Bridges>
void addBridges(Object& parent) {
  (parent.addChild(Bridges::kName).template add<Bridges>(), ...);
}

template <class Adapter>
AdsBase& addAdapter(Object& parent, AdsHelper& ads, int networkId) {
  AdsBase& adapter = parent.add<Adapter>();
  adapter.advhelper = ads;
  adapter.adsType = networkId;
  return adapter;
}

// Both MAX adapters are the same class and differ only in their network id and unit ids. The SDK
// key is common to the two.
AdsBase& addMax(Object& parent, AdsHelper& ads, int networkId, const AdSetting& banner, const AdSetting& full,
                const AdSetting& gift) {
  AdsBase& max = addAdapter<AdsMax>(parent, ads, networkId);
  max.android_app_id = kMaxSdkKey.value();
  max.android_bn_id = banner.value();
  max.android_full_id = full.value();
  max.android_gift_id = gift.value();
  return max;
}

}  // namespace

void addAdapters(Object& parent, AdsHelper& ads) {
  Object& networks = parent.addChild("AdNetworks");
  addBridges<AdsAdmobMyBridge, AdsAdmobMyLowBridge, AdsMaxMyBridge, AdsMyTargetBridge, AdsMyYandexBridge>(networks);

  ads.adsAdmob = addAdapter<AdsAdmob>(networks, ads, NetworkId::kAdmob);
  // Shares its network id with the adapter above, so adsType alone does not tell these two apart.
  ads.adsAdmobMy = addAdapter<AdsAdmobMy>(networks, ads, NetworkId::kAdmob);
  // Set through the facade's field, so it must come after the assignment.
  ads.adsAdmobMy->android_native_id = kAdmobNative.value();
  ads.adsAdmobMyLower = addAdapter<AdsAdmobMyLow>(networks, ads, NetworkId::kAdmobLow);

  ads.adsApplovinMax = addMax(networks, ads, NetworkId::kMax, kMaxBanner, kMaxFull, kMaxGift);
  // A second AdsMax on the same object: a search by type cannot choose between them, but the
  // facade's two fields can.
  ads.adsApplovinMaxLow = addMax(networks, ads, NetworkId::kMaxLow, kMaxLowBanner, kMaxLowFull, kMaxLowGift);
  ads.adsApplovinMaxMy = addAdapter<AdsMaxMy>(networks, ads, NetworkId::kMaxPlugin);
  ads.adsApplovinMaxMy->android_native_id = kMaxOpen.value();
  ads.adsApplovinMaxMy->android_native_full_id = kMaxNativeFull.value();

  ads.adsMyTarget = addAdapter<AdsMyTarget>(networks, ads, NetworkId::kMyTarget);
  ads.adsMyYandex = addAdapter<AdsMyYandex>(networks, ads, NetworkId::kYandex);
}

}  // namespace scenes
