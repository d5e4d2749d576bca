/*
 * Defines every move that people can make, as key poses in code. Named limb positions combine into
 * poses, poses into looping cycles or one-off gestures, and these into the clips of a
 * `Repertoire`, which `teachMoves` gives to an animator together with its triggers. Gestures name
 * the clip that follows them, so they end in the pose with which that clip starts: `kStand` before
 * "Idle", `kSit` before "Sit". Clip names are plain strings that tie gestures, triggers and
 * callers together, so renaming one means changing all of them.
 */
#include "scenes/people/clips.hpp"

#include "engine/scene/world.hpp"
#include "scenes/people/person.hpp"
#include "scenes/people/pose.hpp"

namespace scenes {
namespace {

using Clips = std::vector<engine::AnimationClip>;

// Each limb has the angles of its upper joint, then those of its elbow or knee, in degrees. On the
// upper joint, negative x swings the limb forward and positive z lifts it outward, away from the
// body. The same values serve either side.
const Limb kHanging{{2, 0, 12}, {-14, 0, 0}};
const Limb kOnLap{{-22, 0, 8}, {-48, 0, -18}};
const Limb kOnHip{{12, 0, 48}, {0, 0, -92}};
const Limb kRaised{{-14, 0, 138}, {0, 0, 12}};
const Limb kFlexed{{-12, 0, 82}, {0, 0, 72}};
const Limb kSpread{{-10, 0, 78}, {-20, 0, 0}};
const Limb kGuard{{-18, 0, 22}, {-98, 0, 0}};
const Limb kPointing{{-112, 16, 0}, {-8, 0, 0}};
const Limb kWaveOut{{-20, 0, 108}, {0, 0, 4}}, kWaveIn{{-20, 0, 108}, {0, 0, 52}};
const Limb kClapOpen{{-58, 22, 0}, {-48, 0, 8}}, kClapShut{{-60, -8, 0}, {-44, 0, -34}};
const Limb kReaching{{-72, 0, 0}, {-16, 0, -8}};
const Limb kHolding{{-38, 0, 6}, {-66, 0, -12}};
const Limb kSipping{{-80, -10, 0}, {-50, 0, -25}};
const Limb kToasting{{-112, 32, 0}, {-22, 0, 0}};
const Limb kPlanted{{0, 0, 2}, {0, 0, 0}};
// The thigh goes forward by about 80 degrees and the knee folds back. Bent, the two nearly cancel
// (-80 + 76), so the shin hangs almost upright; swung, it is left 34 degrees forward.
const Limb kBent{{-80, 6, 0}, {76, 0, 0}}, kSwung{{-82, 6, 0}, {48, 0, 0}};

// Nearly all poses derive from this one or from `kSit`, which itself builds on it, so a change
// here shows in almost every clip. The pose methods return a changed copy and leave the original
// alone.
const Pose kStand = Pose().arms(kHanging).legs(kPlanted).looking(-5, 0, 0);
const Pose kSit = kStand.moved(0, kSeatHeight - 0.53f, -kSeatSetback).legs(kBent).arms(kOnLap).looking(-7, 0, 0);

// Lifts the whole body and spreads and bends the legs, so that they don't hang stiffly in the air.
Pose jumping(const Pose& pose, float height) { return pose.moved(0, height).legs({{-8, 0, 10}, {34, 0, 0}}); }

/// The poses, and then the same to the other side.
std::vector<Pose> bothWays(std::vector<Pose> poses) {
  // The count is taken before the loop, because the list grows within it. Two poses a, b become a,
  // b, mirrored a, mirrored b.
  for (std::size_t next = 0, count = poses.size(); next < count; ++next) poses.push_back(poses[next].mirrored());
  return poses;
}

/// From `rest` into a swing between two poses, and back.
engine::AnimationClip swing(std::string name, const Pose& rest, const Pose& one, const Pose& other, int times,
                            float step, std::string next) {
  constexpr float kLead = 0.3f;
  std::vector<TimedPose> poses{{0, rest}};
  // Runs to an even key, so the swing starts and ends on `one`. Three times gives seven keys. With
  // a step of 0.2 they lie from 0.3 to 1.5, and the return to rest makes the clip 1.8 seconds
  // long.
  for (int key = 0; key <= 2 * times; ++key) poses.push_back({kLead + step * float(key), key % 2 ? other : one});
  poses.push_back({poses.back().time + kLead, rest});
  return gesture(std::move(name), poses, std::move(next));
}

// Two steps of a walk in four poses: feet apart, feet passing, and the same mirrored. The body is
// lowest at contact and highest in passing. The arms are parameters, so that "Walk" and "Strut"
// share the legs.
std::vector<Pose> strides(const Limb& leadingArm, const Limb& trailingArm, const Limb& passingArm) {
  const Pose contact = kStand.moved(0, -0.035f).swivelled(0, -6, 0).leaning(4, 11, 0).looking(-7, -5, 0);
  const Pose passing = kStand.moved(0, 0.012f).leaning(3, 0, 2).looking(-6, 0, -2);
  return bothWays({contact.legs({{22, 0, 0}, {18, 0, 0}}, {{-28, 0, 0}, {6, 0, 0}}).arms(leadingArm, trailingArm),
                   passing.legs({{-20, 0, 0}, {58, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}).arms(passingArm)});
}

void addStanding(Clips& clips) {
  const Pose breath = kStand.moved(0, -0.008f).leaning(2, 0, 1.5f).looking(-3, 5, -3).arms({{0, 0, 15}, {-22, 0, 0}});
  clips.push_back(cycle("Idle", 1, bothWays({kStand, breath})));
  const std::vector<Pose> walk = strides({{-26, 0, 10}, {-36, 0, 0}}, {{26, 0, 12}, {-14, 0, 0}}, kHanging);
  // Linear easing keeps the legs moving evenly; easing at each key would make the walk halt at
  // every pose.
  clips.push_back(cycle("Walk", 0.19f, walk, engine::Ease::Linear));

  const Pose greeting = kStand.leaning(0, 0, 6).looking(-8, 0, 8);
  clips.push_back(
      swing("Wave", kStand, greeting.arms(kHanging, kWaveOut), greeting.arms(kHanging, kWaveIn), 3, 0.2f, "Idle"));

  // A fidget starts from any moment of the idle, so both begin as the idle does.
  const Pose peering = kStand.arms(kOnHip).leaning(0, 14, 0).looking(-6, 30, 0);
  clips.push_back(swing("LookAround", kStand, peering, peering.mirrored(), 1, 1.1f, "Idle"));
  const Pose stretching = kStand.arms(kRaised).leaning(-6, 0, 10).looking(-14, 0, 4);
  clips.push_back(swing("Stretch", kStand, stretching, stretching.mirrored(), 1, 0.8f, "Idle"));

  // The crouch is `one`, so every jump takes off from it and lands in it, and the last landing
  // leads back to standing.
  clips.push_back(swing("Victory", kStand, kStand.crouched(24).arms(kFlexed), jumping(kStand, 0.2f).arms(kRaised), 3,
                        0.26f, "Idle"));
  clips.push_back(
      swing("Celebrate", kStand, kStand.crouched(10).arms(kClapOpen), kStand.arms(kClapShut), 5, 0.16f, "Idle"));
  const Pose slumped = kStand.leaning(16, 0, 0).looking(20, 16, 0).arms({{-14, 0, 4}, {0, 0, 0}});
  clips.push_back(swing("Lose", kStand, slumped, slumped.mirrored(), 2, 0.4f, "Idle"));
  const Pose serving = kStand.leaning(14, -10, 0).looking(-14, 8, 0).arms(kOnHip, kReaching);
  clips.push_back(swing("Serve", kStand, kStand.arms(kOnHip, kHolding), serving, 1, 0.7f, "Idle"));
}

void addSeated(Clips& clips) {
  // Passed through both ways, so sitting down and getting up share one path between chair and
  // floor. It already lies back towards the seat and leans forward to balance.
  const Pose halfway = kStand.crouched(34).moved(0, 0, -0.16f).leaning(26, 0, 0).looking(-20, 0, 0).arms(kOnLap);
  clips.push_back(
      gesture("SitDown", {{0, kStand}, {0.4f, halfway}, {0.7f, kSit.leaning(10, 0, 0)}, {0.9f, kSit}}, "Sit"));
  clips.push_back(
      gesture("SitUp", {{0, kSit}, {0.3f, kSit.leaning(22, 0, 0)}, {0.65f, halfway}, {1.1f, kStand}}, "Idle"));

  // The cycle starts from `kSit`, where the gestures that lead into "Sit" leave off.
  const Pose swaying = kSit.leaning(2, 0, 3).looking(-6, 10, 4).legs(kBent, kSwung);
  clips.push_back(cycle("Sit", 2 * kBeatSeconds, bothWays({kSit, swaying})));

  const Limb explaining{{-42, 28, 0}, {-68, 0, 14}};
  const Pose arguing = kSit.leaning(8, -6, 0).looking(-12, 6, 6);
  const Pose laughing = kSit.leaning(-8, 0, 0).looking(-20, 0, 0).legs(kSwung);
  // Seven poses and their mirror images. The arms change over as well, so the talker uses both
  // hands in turn.
  clips.push_back(cycle("Talk", 0.42f,
                        bothWays({arguing.arms(kOnLap, explaining), arguing.looking(-2, 4, 2).arms(kOnLap, kHolding),
                                  arguing.arms(kOnLap, explaining), kSit.looking(-8, 0, -7).arms(explaining),
                                  kSit.looking(2, 0, 0), laughing, kSit.looking(-4, 0, 0)})));

  const Pose reaching = kSit.leaning(16, -10, 0).looking(-8, 8, 0).arms(kOnLap, kReaching);
  const Pose holding = kSit.arms(kOnLap, kHolding);
  const Pose sipping = kSit.leaning(-4, 0, 0).looking(-12, 0, 0).arms(kOnLap, kSipping).tipping(35);
  // The glass is fetched at 0.3, drunk from between 1.4 and 2.1 as the tip grows from 35 to 58,
  // raised in a toast at 3.2 and put back at 3.9. The hand takes the same reaching pose for
  // fetching and putting back.
  clips.push_back(gesture("Drink",
                          {{0, kSit},
                           {0.3f, reaching},
                           {0.9f, holding},
                           {1.4f, sipping},
                           {2.1f, sipping.leaning(-9, 0, 0).tipping(58)},
                           {2.6f, holding},
                           {3.2f, kSit.arms(kOnLap, kToasting)},
                           {3.9f, reaching},
                           {4.3f, kSit}},
                          "Sit"));
}

void addCheers(Clips& clips) {
  const Pose bouncing = kSit.moved(0, 0.07f).legs(kSwung).looking(-16, 0, 0);
  const Pose swaying = kSit.arms(kRaised).leaning(0, 0, 14).looking(-10, 0, 6);
  const Pose boxing = kSit.arms(kGuard, kPointing).leaning(4, -16, 0).legs(kBent, kSwung);
  const Pose kicking = kSit.arms(kSpread).leaning(-10, 0, 0).looking(-16, 0, 8).legs(kBent, {{-96, 0, 0}, {20, 0, 0}});
  // A cheer's place in this table makes its name, from `Action0` to `Action7`. New ones belong at
  // the end, or the existing names will mean other moves.
  const std::pair<Pose, Pose> cheers[] = {
      {kSit.arms(kFlexed), bouncing.arms(kRaised)},
      {kSit.arms(kClapOpen), kSit.arms(kClapShut).looking(0, 0, 0)},
      {kSit.arms(kOnLap, kWaveOut), kSit.arms(kOnLap, kWaveIn).looking(-8, 0, 8)},
      {swaying, swaying.mirrored()},
      {kSit.arms(kOnHip, kFlexed), bouncing.arms(kOnHip, kRaised)},
      {boxing, boxing.mirrored()},
      {kicking, kicking.mirrored()},
      {kSit.arms(kGuard).leaning(8, 0, 0), bouncing.arms(kToasting)},
  };
  int number = 0;
  for (const auto& [one, other] : cheers) {
    // Six steps of half a beat keep the swing itself three beats long; the lead in and out add 0.6
    // seconds.
    clips.push_back(swing(fmt::format("Action{}", number++), kSit, one, other, 3, kBeatSeconds / 2, "Sit"));
  }
}

std::vector<Pose> disco() {
  const Pose up = kStand.crouched(4, 9).moved(0.06f, 0).leaning(-3, 8, 9).looking(-14, 14, 0).arms(kOnHip, kRaised);
  const Pose down =
      kStand.crouched(22, 9).moved(-0.05f, 0).leaning(10, -18, -5).arms(kOnHip, {{-42, 0, -22}, {-10, 0, 0}});
  // Eight poses to one side, then eight to the other. The low crouch at the end of each half hides
  // the change of sides.
  return bothWays({up, down, up, down, up, down, up, kStand.crouched(20).arms(kGuard)});
}

std::vector<Pose> twist() {
  // `way` is 1 or -1. The hips turn with it and the upper body against it, which gives the
  // wringing look, while the head follows the hips.
  const auto twisting = [](float depth, float way) {
    const Limb elbowOut{{-10, 0, 42}, {-88, 0, 0}};
    return kStand.crouched(depth, 7)
        .swivelled(0, 30 * way, 0)
        .leaning(6, -48 * way, 0)
        .looking(-12, 16 * way, 6 * way)
        .arms(elbowOut);
  };
  // The way changes with every pose while the depth goes from 8 down to 38 and up again. The last
  // pose is as high as the first and turned the other way, so the loop closes without a jump.
  return {twisting(8, 1),  twisting(14, -1), twisting(24, 1), twisting(34, -1),
          twisting(38, 1), twisting(30, -1), twisting(18, 1), twisting(8, -1)};
}

std::vector<Pose> handsUp() {
  const Pose out = kStand.moved(0.13f, 0.02f)
                       .legs({{0, 0, 20}, {14, 0, 0}}, {{0, 0, -4}, {0, 0, 0}})
                       .leaning(0, 0, -13)
                       .looking(-10, 0, -8)
                       .arms(kRaised, {{-14, 0, 112}, {0, 0, 0}});
  const Pose dip = kStand.crouched(22, 8).arms(kFlexed);
  std::vector<Pose> poses = bothWays({out, dip});
  // Four mirrored poses and these four make the eight that the medley takes from each dance.
  poses.insert(poses.end(), {jumping(kStand, 0.2f).arms(kRaised), kStand.crouched(26).arms(kClapShut),
                             jumping(kStand, 0.2f).arms(kSpread), dip});
  return poses;
}

std::vector<Pose> kickAndSpin() {
  const Pose kick =
      kStand.moved(0, 0.04f).legs(kPlanted, {{-68, 14, 0}, {14, 0, 0}}).leaning(-8, 12, 0).arms(kPointing, kSpread);
  const Pose dip = kStand.crouched(20).arms(kGuard);
  const Pose spin = kStand.moved(0, 0.05f).legs(kPlanted, {{-40, 0, 14}, {80, 0, 0}}).arms(kSpread);
  std::vector<Pose> poses = bothWays({kick, dip});
  // The turn goes 0, 120, 240 and back to an unturned pose, which completes the circle. Steps
  // under 180 degrees matter: the shortest way from one key to the next then always leads on in
  // the same direction.
  poses.insert(poses.end(), {spin.swivelled(0, 120, 0), spin.swivelled(0, 240, 0), kStand.arms(kRaised), dip});
  return poses;
}

void addDances(Clips& clips) {
  constexpr float kHalfBeat = kBeatSeconds / 2;
  std::vector<Pose> medley;
  int number = 0;
  // The order sets the names: `dancing0` is `handsUp`, `dancing1` `disco`, `dancing2` `twist` and
  // `dancing3` `kickAndSpin`.
  for (const std::vector<Pose>& steps : {handsUp(), disco(), twist(), kickAndSpin()}) {
    clips.push_back(cycle(fmt::format("dancing{}", number++), kHalfBeat, steps));
    // Every dance must have at least eight poses. `disco` has sixteen, of which the medley uses
    // the first side alone, so the whole comes to 32.
    medley.insert(medley.end(), steps.begin(), steps.begin() + 8);
  }
  clips.push_back(cycle("dancing", kHalfBeat, medley));

  std::vector<TimedPose> strut;
  const std::vector<Pose> steps = strides(kRaised, kGuard, kFlexed);
  // Five rounds of the four strides in 4 seconds. Key 20 is pose 0 again, so the strut finishes on
  // the pose it began with.
  for (std::size_t key = 0; key <= 20; ++key) strut.push_back({0.2f * float(key), steps[key % steps.size()]});
  clips.push_back(gesture("Strut", strut, "Idle"));

  const Pose scratching = kStand.crouched(16).leaning(12, 8, 0).looking(4, 0, 8).arms(kReaching, kHolding);
  const Pose nodding = kStand.leaning(4, 0, 0).looking(-12, 0, 0).arms(kHolding, kReaching);
  const Pose pumping = kStand.leaning(0, 0, 6).looking(-14, 0, 0).arms(kReaching, kRaised);
  const Pose coiled = scratching.arms(kReaching, kFlexed);
  // The same scratch and nod twice, then the arm coils and pumps twice, and all of it again
  // mirrored.
  clips.push_back(cycle("Mixing", kHalfBeat,
                        bothWays({scratching, nodding, scratching, nodding, coiled, pumping, coiled, pumping})));
}

/// Clips hold no state, so that everyone shares them.
struct Repertoire {
  std::vector<engine::ClipPtr> clips;

  Repertoire() {
    Clips all;
    // The functions append to one list, whose clips are then moved into shared, constant ones.
    for (const auto add : {addStanding, addSeated, addCheers, addDances}) add(all);
    for (auto& clip : all) clips.push_back(std::make_shared<const engine::AnimationClip>(std::move(clip)));
  }
};

// Trigger on the left, clip name on the right. Some moves answer to several triggers, such as
// `sitdown` and `sitDown`, so callers may use either spelling. The compiler doesn't check that a
// clip of that name exists.
constexpr std::pair<const char*, const char*> kTriggers[] = {
    {"waving", "Wave"},         {"longidle", "LookAround"}, {"longidle2", "Stretch"}, {"victory", "Victory"},
    {"celebrate", "Celebrate"}, {"lose", "Lose"},           {"phucvu", "Serve"},      {"walk", "Walk"},
    {"dance", "Strut"},         {"sitdown", "SitDown"},     {"sitDown", "SitDown"},   {"situp", "SitUp"},
    {"sitUp", "SitUp"},         {"talk", "Talk"},           {"sitTalk", "Talk"},      {"drink", "Drink"},
};

}  // namespace

void teachMoves(engine::Animator& animator) {
  // The animator gets pointers to the shared clips, so teaching another person builds no new
  // poses. Clips go in before the triggers that refer to them.
  for (const engine::ClipPtr& clip : engine::perWorld<Repertoire>().clips) animator.add(clip);
  for (const auto& [trigger, state] : kTriggers) animator.addTrigger(trigger, state);
}

}  // namespace scenes
