#pragma once

#include "engine/ui/widget.hpp"
#include "sdk/ads/core/ads_native_wrapper.hpp"

namespace scenes {

/// The sizes that a slot is laid out for. It can be somewhat wider.
inline const engine::Vec2 kWideNativeSlot{640, 210}, kTallNativeSlot{360, 500};

/// A slot that fills itself with a native ad, or else with one of our own games, and shows nothing until it has one.
zuvizi::sdk::AdsNativeWrapper& addNativeSlot(
    engine::Object& parent, zuvizi::sdk::E_PlacementNative placement, const engine::ui::Placement& place,
    zuvizi::sdk::MyAdNativeOrient orientation = zuvizi::sdk::MyAdNativeOrient::Horizontal);

}  // namespace scenes
