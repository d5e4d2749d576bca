#pragma once

#include <array>
#include <utility>

#include "game/puzzle/pour_motion.hpp"
#include "game/puzzle/tube.hpp"

namespace game {

/// One pour, from the flight out to the win test. It lives below its source, so it ends with its level.
class Pour : public engine::Component {
 public:
  Pour(Tube& source, Tube& target, int stepTut) : source_(source), target_(target), stepTut_(stepTut) {}

  void begin();
  /// The source is wanted for another pour before it is home. It flies on from where it is, and this pour ends now.
  void handOver();

  void onFrame() override;

 private:
  /// What it does for each tube once the run has gone over: by a timer, or in the return step at the latest.
  enum class End { Source, Target };

  void arrive();
  void showFlow();
  void flyBack();
  void land();
  void finish();
  /// What is left of it once the source is home, or handed over.
  void returnStep();
  void sourceEnd();
  void targetEnd();
  /// Whether that end is still due; from now on it is not.
  bool claim(End end) { return std::exchange(endsDue_[static_cast<int>(end)], false); }
  float pourSeconds() const { return fillCount_ * Tube::kSecondsPerUnit; }

  engine::Ref<Tube> source_, target_;
  int stepTut_;
  int fillCount_ = 0;
  PourTilt tilt_;
  float flightSeconds_ = 0;
  float splashHeight_ = 0;
  std::array<bool, 2> endsDue_{true, true};  ///< By `End`.
  bool waitsForBoard_ = false;               ///< To finish while the board is out of sight.
};

}  // namespace game
