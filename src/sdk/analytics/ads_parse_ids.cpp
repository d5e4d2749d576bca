/*
 * Reads two remote blocks, the ad unit ids of each network and the placements of each ad format,
 * and hands every value to its target: an adapter, the stored preferences or the configuration.
 * The tables turn the remote names into those targets, and unlisted names are skipped or match
 * nothing. The helpers test for the facade and the single adapter, because either can be absent
 * while the values must still be stored.
 */
#include <algorithm>

#include "engine/engine.hpp"
#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/network_keys.hpp"
#include "sdk/ads/inscene/idle_networks.hpp"
#include "sdk/ads/inscene/inscene_keys.hpp"
#include "sdk/analytics/ads_parse.hpp"

namespace zuvizi::sdk {
namespace {

using remote::Json;
using Adapter = engine::Ref<AdsBase> AdsHelper::*;

struct Network {
  std::string_view name;
  Adapter adapter;
  const char* openIdKey;
  // Null for a network that has no key of its own for image ids; a "cf_full_img" id then counts as
  // a "cf_full" one.
  const char* imageIdKey = nullptr;
};

constexpr Network kNetworks[] = {
    {"admob", &AdsHelper::adsAdmobMy, AdKeys::kOpenAdId, "mem_df_full_img_id"},
    {"applovin", &AdsHelper::adsApplovinMax, "mem_df6_open_id"},
    {"iron", &AdsHelper::adsIron, "mem_df3_open_id"},
};

struct Format {
  std::string_view name;
  std::string ObjectAdsCf::*placements;
};

// Names are compared whole here, so "cf_full_img" does not match "cf_full" and gets to its own
// branch in applyPlacements.
constexpr Format kFormats[] = {
    {"cf_openad", &ObjectAdsCf::adCfPlacementOpen},
    {"cf_banner", &ObjectAdsCf::adCfPlacementBanner},
    {"cf_banner_collapse", &ObjectAdsCf::adCfPlacementCollapse},
    {"cf_banner_rect", &ObjectAdsCf::adCfPlacementRect},
    {"cf_native", &ObjectAdsCf::adCfPlacementNative},
    {"cf_nativefull", &ObjectAdsCf::adCfPlacementNtFull},
    {"cf_full", &ObjectAdsCf::adCfPlacementFull},
    {"cf_gift", &ObjectAdsCf::adCfPlacementGift},
};

AdsBase* find(Adapter adapter) { return AdsHelper::Instance ? ((*AdsHelper::Instance).*adapter).get() : nullptr; }

/// The first of the roles that the name holds decides.
void takeUnitId(const Network& network, const std::string& name, const std::string& id) {
  const auto is = [&](const char* role) { return name.find(role) != name.npos; };
  const auto tellAdapter = [&](auto setId) {
    if (AdsBase* adapter = find(network.adapter)) (adapter->*setId)(id);
  };
  // The search is for a part of the name, so "cf_banner_collapse" also ends here.
  if (is("cf_banner")) return tellAdapter(&AdsBase::setBannerId);
  if (is("cf_open")) return engine::prefs().setString(network.openIdKey, id);
  // Must stay ahead of the "cf_full" test, which would match this name too.
  if (is("cf_full_img") && network.imageIdKey) return engine::prefs().setString(network.imageIdKey, id);
  if (is("cf_full")) return tellAdapter(&AdsBase::setFullId);
  if (is("cf_gift")) return tellAdapter(&AdsBase::setGiftId);
}

struct Placements {
  std::string text;  ///< "name,index,ids" for each, joined by "#".
  std::string lastIds;
};

// The placements "p1" with priority 2 and list "a" and "p2" with only the list "b" give the text
// "p1,2,a#p2,-1,b", and lastIds is "b".
Placements readPlacements(const Json& format) {
  Placements placements;
  for (const auto& [name, placement] : remote::asObject(format).items()) {
    const int highPriority = remote::asInt(remote::asObject(placement).value("idx_high_priority", Json(-1)));
    placements.lastIds = remote::asText(remote::member(placement, "list"));
    if (!placements.text.empty()) placements.text += '#';
    placements.text += fmt::format("{},{},{}", name, highPriority, placements.lastIds);
  }
  return placements;
}

void takeLowFloorPlacements(const std::string& placements) {
  // Stored first, so that the text is kept even when there is no adapter to take it.
  engine::prefs().setString(NetworkKeys::kLowFloorPlacements, placements);
  if (AdsBase* adapter = find(&AdsHelper::adsAdmobMyLower)) adapter->initIdLow(placements);
}

void takeImmersiveIds(const std::string& ids) {
  engine::prefs().setString(InSceneKeys::kImmersiveIds, ids);
  if (GoogleHelper::Instance) GoogleHelper::Instance->initListIds(ids);
}

}  // namespace

void AdsParse::applyUnitIds() {
  const Json networks = remote::object("admob_defaultid_android").value_or(Json::object());
  for (const auto& [name, ids] : networks.items()) {
    const Network* network = std::ranges::find(kNetworks, name, &Network::name);
    if (network == std::end(kNetworks)) continue;
    for (const auto& [role, id] : remote::asObject(ids).items()) takeUnitId(*network, role, remote::asText(id));
  }
}

void AdsParse::applyPlacements() {
  const Json formats = remote::object("cf_ids_placement").value_or(Json::object());
  for (const auto& [name, entry] : formats.items()) {
    const Placements placements = readPlacements(entry);
    if (const Format* format = std::ranges::find(kFormats, name, &Format::name); format != std::end(kFormats)) {
      config().*format->placements = placements.text;
    } else if (name == "cf_full_img") {
      takeLowFloorPlacements(placements.text);
    } else if (name == "cf_immersive") {
      takeImmersiveIds(placements.lastIds);
    }
    // Set for unlisted formats as well, so any entry in the block makes run() apply the
    // configuration.
    changed_ = true;
  }
}

}  // namespace zuvizi::sdk
