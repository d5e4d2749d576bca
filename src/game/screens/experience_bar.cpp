/*
 * Adds a level's experience to the stored value and animates the bar from the old value to the new
 * one. The result is stored before the animation begins, so a quit halfway through loses neither
 * the experience nor the bonus.
 */
#include "game/screens/experience_bar.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/ui/delayed_start_launcher.hpp"

namespace game {
namespace {

constexpr int kFull = 100;
constexpr int kLeastGain = 20, kGainLimit = 25;
constexpr float kFillSeconds = 0.75f;

}  // namespace

bool ExperienceGain::fills() const { return to >= kFull; }

ExperienceGain storeExperience() {
  const int from = std::min(PrefsUtils::Exp(), kFull);
  // From 90, a draw of 22 gives 112, which is cut to 100 and fills the bar.
  const ExperienceGain gain{from, std::clamp(from + engine::Random::range(kLeastGain, kGainLimit), 0, kFull)};
  if (!gain.fills()) {
    PrefsUtils::Exp.set(gain.to);
  } else {
    // What went past 100 is dropped and not carried into the next bar.
    PrefsUtils::Exp.set(0);
    PrefsUtils::CurrentChest.set(PrefsUtils::kBonusChest);
  }
  return gain;
}

bool gainExperience(engine::ui::Image& fill, engine::ui::Label& percent, ExperiencePace pace,
                    engine::Action openBonus) {
  const ExperienceGain gain = storeExperience();
  const auto show = [&fill, label = engine::Ref(percent)](float value) {
    fill.setFill(value / kFull);
    label->text = fmt::format("{}%", std::lround(value));
  };
  show(float(gain.from));
  // A flow left from an earlier showing would go on writing its own values to the same bar.
  engine::tween::killAll(fill);
  const engine::Tween flow =
      engine::tween::value(fill, float(gain.from), float(gain.to), kFillSeconds, show).delay(pace.delay);
  if (!gain.fills()) return false;

  percent.text = "100%";
  flow.onComplete(engine::unowned(
      [pace, openBonus] { DelayedStartLauncher::Instance().PerformAction(openBonus, pace.bonusDelayMillis); }));
  return true;
}

}  // namespace game
