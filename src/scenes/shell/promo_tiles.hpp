#pragma once

#include "engine/ui/widget.hpp"

// Places for our other games. Each stays empty until the remote configuration names some.
namespace scenes {

/// One tile, about 120 a side.
engine::Object& addPromoButton(engine::Object& parent, const engine::ui::Placement& place);
/// Three tiles on a titled card, about 580 by 168.
engine::Object& addPromoGrid(engine::Object& parent, const engine::ui::Placement& place);
/// A scrolling row of named icons, 740 by 230, empty until `ListOtherControl::show`.
engine::Object& addOtherGamesStrip(engine::Object& parent, const engine::ui::Placement& place);

}  // namespace scenes
