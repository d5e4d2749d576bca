/*
 * Builds the club's particle effects from plain settings. coins() and confetti() return a fresh
 * copy of a shared look, the add functions change what differs, and addEmitter hangs the result on
 * a new named child. Effects that are to be triggered hand their system back, while the confetti
 * rain and the glitter loop and start by themselves. coinFountain puts its system straight on the
 * object that the template is given.
 */
#include "scenes/club/effects.hpp"

#include "engine/assets/resources.hpp"
#include "scenes/club/shapes.hpp"

namespace scenes::club {
namespace {

using engine::loadSprite;
using engine::Object;
using engine::ParticleSettings;
using engine::ParticleSystem;

ParticleSystem& addEmitter(Object& parent, std::string name, Vec3 position, ParticleSettings settings) {
  return parent.addChild(std::move(name), position).add<ParticleSystem>(std::move(settings));
}

// A coin thrown straight up at 5 to 8 against a gravity of 14 is back at its start after 2 * 5 /
// 14 = 0.71 s to 2 * 8 / 14 = 1.14 s, so the lifetime covers about one rise and fall.
ParticleSettings coins() {
  return {.sprite = loadSprite("ui/coin"),
          .burst = 14,
          .duration = 0,
          .lifetime = {0.8f, 1.1f},
          .spread = 28,
          .flat = false,
          .speed = {5, 8},
          .gravity = {0, -14, 0},
          .size = {0.34f, 0.46f},
          .spin = {-200, 200}};
}

ParticleSettings confetti() {
  return {.sprite = loadSprite("ui/confetti"),
          .palette = {kNeonPink, kNeonBlue, kNeonAmber, kLeaf, engine::kWhite},
          .lifetime = {2, 3},
          .flat = false,
          .gravity = {0, -3, 0},
          .drag = 1.8f,
          .size = {0.14f, 0.22f},
          .spin = {-260, 260},
          .flutter = true};
}

}  // namespace

ParticleSystem& addCoinToss(Object& parent, Vec3 position) {
  ParticleSettings toss = coins();
  toss.direction = {0, 1, 0.3f};
  return addEmitter(parent, "CoinToss", position, toss);
}

ParticleSystem& addConfettiBurst(Object& parent, Vec3 position) {
  ParticleSettings burst = confetti();
  burst.burst = 120;
  burst.spread = 75;
  burst.speed = {5, 15};
  return addEmitter(parent, "Confetti", position, burst);
}

void addConfettiRain(Object& parent, Vec3 position) {
  ParticleSettings rain = confetti();
  rain.rate = 22;
  // The caller gets no system to play, so the rain must start when it is enabled, and loop so as
  // not to run out.
  rain.loop = rain.playOnEnable = true;
  rain.area = {7, 0.5f, 3};
  rain.speed = 0;
  addEmitter(parent, "Confetti", position, rain);
}

// One run gives the burst of 10 and then about 20 * 1.6 = 32 more puffs.
ParticleSystem& addBuildingDust(Object& parent) {
  return addEmitter(parent, "Dust", Vec3(0),
                    {.sprite = loadSprite("ui/puff"),
                     .palette = {engine::kWhite, rgb(0xE6DFFF), rgb(0xFFE9C4)},
                     .burst = 10,
                     .rate = 20,
                     .duration = 1.6f,
                     .lifetime = {0.5f, 0.8f},
                     .area = {1.9f, 0.5f, 1.6f},
                     .spread = 80,
                     .flat = false,
                     .speed = {0.6f, 1.4f},
                     .size = {0.8f, 1.3f},
                     .endScale = 1.4f,
                     .fadeIn = 0.1f,
                     .fadeOut = 0.4f,
                     .spin = {-90, 90}});
}

void addGlitter(Object& parent, Vec3 position, Vec3 area) {
  addEmitter(parent, "Glitter", position,
             {.sprite = loadSprite("ui/sparkle"),
              .additive = true,
              .rate = 4,
              .loop = true,
              .playOnEnable = true,
              .lifetime = 0.7f,
              .area = area,
              .speed = 0,
              .size = {0.3f, 0.55f},
              .fadeIn = 0.4f,
              .fadeOut = 0.5f});
}

engine::Template coinFountain() {
  return {"Coins", [](Object& fountain) {
            ParticleSettings spray = coins();
            spray.playOnEnable = true;
            auto& system = fountain.add<ParticleSystem>(spray);
            // The coins leave at once, since the duration is 0, so after the longest lifetime, 1.1
            // s, none is left to be cut short. A longer duration would have to be added to this
            // delay.
            system.after(spray.lifetime.high, [&fountain] { fountain.destroy(); });
          }};
}

}  // namespace scenes::club
