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

bool gainExperience(engine::ui::Image& fill, engine::ui::Label& percent, ExperiencePace pace,
                    engine::Action openBonus) {
  const int from = std::min(PrefsUtils::Exp(), kFull);
  const int to = std::clamp(from + engine::Random::range(kLeastGain, kGainLimit), 0, kFull);
  const auto show = [&fill, label = engine::Ref(percent)](float value) {
    fill.setFill(value / kFull);
    label->text = fmt::format("{}%", std::lround(value));
  };
  show(float(from));
  engine::tween::killAll(fill);
  const engine::Tween flow = engine::tween::value(fill, float(from), float(to), kFillSeconds, show).delay(pace.delay);
  if (to < kFull) {
    PrefsUtils::Exp.set(to);
    return false;
  }

  percent.text = "100%";
  PrefsUtils::Exp.set(0);
  PrefsUtils::CurrentChest.set(PrefsUtils::kBonusChest);
  flow.onComplete(engine::unowned(
      [pace, openBonus] { DelayedStartLauncher::Instance().PerformAction(openBonus, pace.bonusDelayMillis); }));
  return true;
}

}  // namespace game
