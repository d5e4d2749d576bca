#pragma once

#include "game/puzzle/pour_motion.hpp"
#include "game/puzzle/tube.hpp"

namespace game {

/// One pour, from the flight out to the win test. It lives below its source, so it ends with its level.
class Pour : public engine::Component {
 public:
  Pour(Tube& source, Tube& target, int stepTut) : source_(source), target_(target), stepTut_(stepTut) {}

  void begin();
  /// The source is wanted for another pour before it is home: leaves it where it is, and does all that was still due.
  void handOver();

  void onFrame() override;

 private:
  void arrive();
  void showFlow();
  void flyBack();
  void land();
  void releaseSource();
  void releaseTarget();
  void conclude();
  float pourSeconds() const { return fillCount_ * Tube::kSecondsPerUnit; }

  engine::Ref<Tube> source_, target_;
  int stepTut_;
  int fillCount_ = 0;
  PourTilt tilt_;
  float flightSeconds_ = 0;
  float splashHeight_ = 0;
  bool sourceReleased_ = false, targetReleased_ = false, waitsForBoard_ = false;
};

}  // namespace game
