/*
 * Builds particle effects as children of a given object and hands back what the caller needs to
 * run them. The splash loops and starts whenever it is enabled, so it is returned as an object.
 * The completion and shatter effects are pairs: the caller plays the returned leader, and an
 * `Accompaniment` on the second child starts that one too. All of them go through `addParticles`,
 * and the two star bursts share `stars`.
 */
#include "scenes/puzzle/tube_effects.hpp"

#include "engine/assets/resources.hpp"
#include "scenes/puzzle/tube_look.hpp"

namespace scenes {
namespace {

using engine::Object;
using engine::ParticleSettings;
using engine::ParticleSystem;
using engine::rgb;
using engine::Vec3;

/// Plays its object's effect whenever another one starts.
class Accompaniment : public engine::Component {
 public:
  explicit Accompaniment(ParticleSystem& lead) : lead_(lead) {}

  // Acts only on the change from still to playing, so one start of the lead gives one start here.
  // A lead that is played again before it has ended does not count as a new start. The object must
  // have its own `ParticleSystem`.
  void onLateFrame() override {
    const bool isPlaying = lead_->isPlaying();
    if (isPlaying && !wasPlaying_) object().require<ParticleSystem>().play();
    wasPlaying_ = isPlaying;
  }

 private:
  engine::Ref<ParticleSystem> lead_;
  bool wasPlaying_ = false;
};

// The parent owns the new child, so the reference returned is good only as long as that child
// lives.
ParticleSystem& addParticles(Object& parent, std::string name, Vec3 position, int order, ParticleSettings settings) {
  auto& particles = parent.addChild(std::move(name), position).add<ParticleSystem>(std::move(settings));
  particles.sortingOrder = order;
  return particles;
}

// Neither `loop` nor `playOnEnable` is set here, so a burst waits for a call to `play`, from the
// caller or from an `Accompaniment`.
ParticleSettings stars(int count, Vec3 area, float spread) {
  return {.sprite = engine::loadSprite("ui/sparkle"),
          .palette = {rgb(0xffe9a0), rgb(0xffd04a), engine::kWhite},
          .burst = count,
          .duration = 0.1f,
          .lifetime = {0.6f, 1.2f},
          .area = area,
          .spread = spread,
          .speed = {1.5f, 6},
          .gravity = {0, -2.5f, 0},
          .drag = 2.8f,
          .size = {0.25f, 0.62f},
          .endScale = 0.2f,
          .spin = {-160, 160}};
}

}  // namespace

Object& addSplash(Object& parent) {
  return addParticles(parent, "Drops", Vec3(0), kBubbleOrder,
                      {.sprite = engine::loadSprite("board/drop"),
                       .rate = 38,
                       .loop = true,
                       .playOnEnable = true,
                       .lifetime = {0.24f, 0.36f},
                       .area = {0.1f, 0.02f, 0},
                       .spread = 21,
                       .speed = {2.2f, 3.8f},
                       .gravity = {0, -15, 0},
                       .size = {0.06f, 0.12f},
                       .endScale = 0.5f})
      .object();
}

// Only the sparkle has to be played: the bubbles have no other trigger than the `Accompaniment`,
// which sees the sparkle start in a late frame.
ParticleSystem& addCompletionEffect(Object& parent) {
  ParticleSystem& sparkle =
      addParticles(parent, "Complete", {0, 3.8f, 0}, kSparkleOrder, stars(18, {0.5f, 0.1f, 0}, 75));
  addParticles(parent, "Bubbles", {0, 0.75f, 0}, kBubbleOrder,
               {.sprite = engine::loadSprite("board/bubble"),
                .burst = 6,
                .rate = 24,
                .duration = 0.8f,
                .lifetime = {0.6f, 0.85f},
                .area = {0.5f, 1.2f, 0},
                .spread = 2,
                .speed = {1.1f, 1.9f},
                .size = {0.08f, 0.2f},
                .endScale = 1.3f,
                .fadeIn = 0.15f})
      .object()
      .add<Accompaniment>(sparkle);
  return sparkle;
}

ParticleSystem& addShatterEffect(Object& parent) {
  const Vec3 middle{0, 1.7f, 0}, body{0.5f, 3.2f, 0};
  // One order below the glints, so that these show over the puff and are not hidden by it.
  ParticleSystem& puff = addParticles(parent, "Shatter", middle, kSparkleOrder - 1,
                                      {.sprite = engine::loadSprite("ui/puff"),
                                       .palette = {engine::kWhite, rgb(0xffd9f2), rgb(0xd9ccff)},
                                       .burst = 12,
                                       .duration = 0.1f,
                                       .lifetime = {0.45f, 0.7f},
                                       .area = body,
                                       .spread = 180,
                                       .speed = {0.4f, 1.4f},
                                       .drag = 2,
                                       .size = {0.8f, 1.2f},
                                       .endScale = 1.5f,
                                       .fadeIn = 0.2f,
                                       .fadeOut = 0.55f,
                                       .spin = {-60, 60}});
  // The glints follow the puff as the bubbles follow the sparkle, so the puff is the one to
  // return.
  addParticles(parent, "Glints", middle, kSparkleOrder, stars(10, body, 180)).object().add<Accompaniment>(puff);
  return puff;
}

}  // namespace scenes
