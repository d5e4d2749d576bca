#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.hpp"
#include "scenes/puzzle/vessel.hpp"

namespace game {
class Tube;
}

namespace scenes {

/// What is drawn over what on the board. The waves take the orders from 0 up, three for each tube.
enum BoardOrder {
  kShelfOrder = -30,
  kGlowOrder = -20,
  kLiquidOrder = 100,
  kStreamOrder = 110,
  kBubbleOrder = 115,
  kCorkOrder = 118,
  kGlassOrder = 120,
  kFlyingBoost = 100,  ///< Lifts a pouring tube over those that stand.
  kSparkleOrder = 300,
};

/// Shows a tube's state: liquid that stays level and keeps its volume, the slosh of a landing, the cork of a tube that
/// is done. It changes nothing that the game reads.
class TubeLook : public engine::Component {
 public:
  engine::Ref<game::Tube> tube;
  std::shared_ptr<const Vessel> vessel;
  /// Between the tube's body and its glass. The game's tilts are the same for every shape; this adds what it takes for
  /// the liquid in this one to reach the lip.
  engine::Ref<engine::Object> lean;
  engine::Ref<engine::Drawable> glass, cork, halo, puddleOfLight;
  /// Kept level on the surface of the liquid, as long as their parents are not below it.
  std::vector<engine::Ref<engine::Object>> floats;

  /// The height of its liquid's surface in the world.
  float surfaceHeight() const { return surfaceHeight_; }

  void onLateFrame() override;

 private:
  float shownUnits() const;
  /// Gives the tilt of the glass, positive toward the right.
  float leanToward(float units);
  void slosh();
  void levelLiquid(float units, float tilt);
  void showStatus(float units);

  engine::Vec2 lastLie_{-1};  ///< The units and the tilt that `surface_` was worked out for.
  Vessel::Surface surface_;
  float surfaceHeight_ = 0;
  float ripple_ = 0, wobble_ = 0, wobbleAge_ = 0, corkAge_ = 0;
  bool wasRaised_ = false;
};

}  // namespace scenes
