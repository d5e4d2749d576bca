#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// The pace at which a screen runs its experience bar.
struct ExperiencePace {
  float delay;           ///< Seconds before the bar moves.
  int bonusDelayMillis;  ///< Between a full bar and its bonus.
};

/// A level's experience, as the bar stood before and after it.
struct ExperienceGain {
  int from, to;
  bool fills() const;
};

/// Draws a level's experience and stores it. A bar that it fills starts again from 0, and its bonus is owed.
ExperienceGain storeExperience();

/// Grants a level's experience and shows it flowing in. True when that fills the bar: the stored experience then starts
/// again from 0, and `openBonus` follows the animation.
bool gainExperience(engine::ui::Image& fill, engine::ui::Label& percent, ExperiencePace pace, engine::Action openBonus);

}  // namespace game
