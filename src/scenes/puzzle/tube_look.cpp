/*
 * Turns a tube's state into what is seen of it, once per late frame. The fill becomes a number of
 * units, the body's turn becomes a tilt of the liquid, and `Vessel` gives the surface for both,
 * which goes to the liquid's material. Sorting orders, cork, halo and puddle of light follow from
 * the tube's flags. Whatever floats is placed last, because it needs the `surfaceHeight_` found on
 * the way, which `StreamLook` reads as well.
 */
#include "scenes/puzzle/tube_look.hpp"

#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/pour_motion.hpp"
#include "game/puzzle/pour_stream.hpp"
#include "game/puzzle/tube.hpp"

namespace scenes {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr float kUnitHeight = 0.75f;
constexpr float kOutOfSight = 1000;
constexpr float kMeniscusDepth = 0.085f;
constexpr float kCrestOverLip = 0.09f;
constexpr float kCorkSeconds = 0.35f, kCorkDrop = 0.9f, kShineSeconds = 0.8f;

void approach(float& value, float target, float rate) {
  // The cap at 1 keeps a long frame from overshooting: at rate 14 and 0.1 seconds the step would
  // be 1.4 of the way, and lands on the target instead.
  value += (target - value) * std::min(1.f, rate * engine::Time::delta());
}

/// Something that has faded away should cost no pixels.
void fadeToward(engine::Drawable& drawable, float alpha) {
  approach(drawable.color.a, alpha, 14);
  drawable.setEnabled(drawable.color.a > 0.01f);
}

}  // namespace

void TubeLook::onLateFrame() {
  const float units = shownUnits();
  slosh();
  levelLiquid(units, leanToward(units));
  showStatus(units);
  for (const auto& rider : floats) {
    if (!rider->activeInHierarchy()) continue;
    rider->localPosition = Vec3(0);
    rider->setRotation(engine::kNoRotation);
    const Vec3 carried = rider->position();
    // While `isContain` holds, a rider sits on the surface. Otherwise it keeps its own height and
    // only sinks with the surface once that falls below it.
    rider->setPosition({carried.x, tube->isContain ? surfaceHeight_ : std::min(carried.y, surfaceHeight_), carried.z});
  }
}

float TubeLook::shownUnits() const {
  const float fill = tube->shownFill(), unit = tube->fillAmount / game::kSlotCount;
  if (!tube->IsNone() || !tube->fx->isPlaying()) return std::max(fill, 0.f) / unit;
  // A tube that empties sinks its fill below its foot; the liquid must last as long as the stream.
  return tube->fillSendCount * (fill - game::Liquid::kNoFill) / (tube->fillSendCount * unit - game::Liquid::kNoFill);
}

float TubeLook::leanToward(float units) {
  const float bodyTilt =
      tube->isMoving ? -engine::deltaAngle(0, engine::eulerAngles(tube->CurrentTube->rotation()).z) : 0;
  float tilt = 0;
  if (bodyTilt != 0) {
    // Before the stream starts, the tilt grows with the body's turn toward the spilling tilt;
    // while it plays, the surface is held at the lip.
    const float progress = tube->fx->isPlaying() ? 1 : std::min(1.f, std::abs(bodyTilt) / game::tiltHolding(units));
    tilt = std::copysign(progress * vessel->spillTilt(vessel->volumeAt(units * kUnitHeight)), bodyTilt);
  }
  const Vec3 lip{std::copysign(vessel->lip().x, tilt), vessel->lip().y, 0};
  // Makes up the difference between body and liquid: with the body at -60 and a tilt of 45, this
  // turns by 15, and the two add up to -45.
  lean->localRotation = engine::euler(0, 0, bodyTilt - tilt);
  // Offsets the turn so that the lip stays where it was: the rotated lip plus this position is the
  // lip again.
  lean->localPosition = lip - lean->localRotation * lip;
  return tilt;
}

void TubeLook::slosh() {
  const bool isRaised = tube->isPouring || tube->isMoving;
  if (std::exchange(wasRaised_, isRaised) != isRaised) {
    wobble_ = isRaised ? 0.2f : -0.26f;
    wobbleAge_ = 0;
  }
  wobbleAge_ += engine::Time::delta();
  const bool isStirred = tube->PissingFX->activeSelf();
  approach(ripple_, isStirred ? 1 : 0, isStirred ? 8 : 3);
}

void TubeLook::levelLiquid(float units, float tilt) {
  const Vec3 origin = tube->MainTube->position();
  const float scale = glm::length(Vec3(tube->object().worldMatrix()[0]));
  const auto surfaceOf = [&](float amount) {
    return vessel->surface(vessel->volumeAt(amount * kUnitHeight), std::abs(tilt));
  };

  // The first three components hold the borders between slots and `w` the top, so `kSlotCount` may
  // not exceed 4. Upright with 2.5 units, borders lie 0.75 and 1.5 above the origin, times the
  // scale; unused ones stay out of sight.
  Vec4 levels(kOutOfSight);
  for (int band = 1; band < game::kSlotCount && band < units - 0.01f; ++band) {
    levels[band - 1] = origin.y + scale * (tilt == 0 ? band * kUnitHeight : surfaceOf(band).height);
  }
  // The first of a pour fills the foot, which lies below the lowest slot.
  const float footShare = std::min(units * 5, 1.f);
  const engine::Vec2 lie{units, tilt};
  // The surface is worked out again only when units or tilt change. The crest below depends on the
  // flow and is added every frame.
  if (std::exchange(lastLie_, lie) != lie) {
    surface_ = vessel->surface(vessel->volumeAt(units * kUnitHeight) * footShare, std::abs(tilt));
  }
  const Vessel::Surface& top = surface_;
  surfaceHeight_ = origin.y + scale * (top.height + kCrestOverLip * std::sqrt(tube->fx->flow()));
  levels.w = units > 0 ? surfaceHeight_ : -kOutOfSight;

  const float upright = std::max(0.f, 1 - std::abs(tilt) / 40);
  const float middle = origin.x + scale * (tilt < 0 ? -1 : 1) * (top.left + top.right) / 2;
  const float halfWidth = scale * std::max((top.right - top.left) / 2, 0.05f);
  // The sine starts at 0, so the surface does not jump when a wobble begins, and the decay leaves
  // about 2% after a second.
  const float slope = upright * wobble_ * std::exp(-4 * wobbleAge_) * std::sin(17 * wobbleAge_);

  engine::Material& liquid = tube->liquid();
  liquid.set("_Levels", levels);
  liquid.set("_Surface", Vec4(middle, halfWidth, scale * kMeniscusDepth * (0.45f + 0.55f * upright), slope));
  liquid.set("_Motion", Vec4(upright, ripple_, corkAge_ / kShineSeconds, 0));
}

void TubeLook::showStatus(float units) {
  // Two orders per tube give each flying one its own pair, liquid just under glass, so tubes in
  // flight do not interleave.
  const int boost = tube->isMoving ? kFlyingBoost + 2 * tube->idTube : 0;
  tube->grassFill->sortingOrder = boost ? kGlassOrder + boost - 1 : kLiquidOrder;
  glass->sortingOrder = kGlassOrder + boost;

  const bool isCorked = tube->iscomplete && !tube->isContain;
  corkAge_ = isCorked ? corkAge_ + engine::Time::delta() : 0;
  const float pressed = std::min(corkAge_ / kCorkSeconds, 1.f);
  cork->setEnabled(isCorked);
  cork->color.a = std::min(pressed * 4, 1.f);
  cork->object().localPosition.y = vessel->lip().y + kCorkDrop * (1 - engine::eased(engine::Ease::OutBounce, pressed));

  const game::LevelManager& board = *game::LevelManager::Instance;
  // An emptied tube keeps its last colours while its lights fade. The alpha is carried over
  // because `fadeToward` keeps its progress there.
  if (!tube->IsNone()) {
    halo->color = engine::withAlpha(engine::shaded(game::Tube::Color(*tube), 0.25f), halo->color.a);
    if (const int lowest = tube->tubeColors[0]) {
      puddleOfLight->color = engine::withAlpha(board.plainColor(lowest), puddleOfLight->color.a);
    }
  }
  const bool isSelected = board.currentSelectTube == tube;
  // Selection wins over the shine of a fresh cork, which lasts `kShineSeconds`.
  fadeToward(*halo, isSelected ? 0.6f : isCorked && corkAge_ < kShineSeconds ? 0.8f : 0);
  const bool stands = !tube->isPouring && !tube->isMoving && units > 0;
  fadeToward(*puddleOfLight, stands ? 0.75f : 0);
}

}  // namespace scenes
