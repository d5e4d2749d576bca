/*
 * Runs a world frame by frame and checks object lifetimes, callbacks, scene loading, tweens,
 * transforms, raycasts and the animator. Many tests record what happens as strings in a shared
 * trail: Tracer writes its lifecycle hooks there, other callbacks push their own words, and the
 * test compares the order. Actor supplies the routines and the per-frame callback. Hooks and
 * deferred work come about in frame() or run(), so a check before the next frame sees the state
 * before them.
 */
#include "engine/scene/collider.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/tween/animator.hpp"
#include "support/world_test.hpp"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Trail = std::vector<std::string>;

struct Tracer : Component {
  // Keeps a reference, so the trail has to outlive the component, down to its last hook.
  explicit Tracer(Trail& shared) : trail(shared) {}

  void note(const char* hook) { trail.push_back(object().name + " " + hook); }
  void onCreate() override { note("created"); }
  void onEnable() override { note("enabled"); }
  void onStart() override { note("started"); }
  void onDisable() override { note("disabled"); }
  void onDestroy() override { note("destroyed"); }

  Trail& trail;
};

struct Actor : Component {
  void onFrame() override { eachFrame(); }

  // Pauses before the first action and never returns, so it ends only when its task is ended. The
  // action is taken by value because the routine outlives the call that made it.
  Routine repeat(float pause, std::function<void()> action) {
    for (;;) {
      co_await seconds(pause);
      action();
    }
  }

  Routine fail() {
    co_await nextFrame();
    throw std::runtime_error("the inner routine failed");
  }

  // The routine's own copy of the pointer lets a test see from use_count() whether its state was
  // freed, and the increment must never be reached.
  Routine failInside(std::shared_ptr<int> reached) {
    co_await fail();
    ++*reached;
  }

  Action eachFrame;
};

// The trail comes first, because the world's teardown still writes to it.
struct Traced {
  Trail trail;
};
struct SceneTest : Traced, test::WorldTest {
  // Hands over the entries and leaves the trail empty, so that the next check sees only new ones.
  Trail taken() { return std::exchange(trail, {}); }
};

bool near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }

TEST_F(SceneTest, HooksComeInOrderAndWaitForAnInactiveObject) {
  Ref<Object> a, late;
  build([&] {
    a = Object::create("a");
    a->add<Tracer>(trail);
    a->addChild("b").add<Tracer>(trail);
    late = a->addChild("late");
    late->add<Tracer>(trail);
    late->hide();
    // Inside build() no hook has run yet, which is why both objects are created before either is
    // enabled.
    EXPECT_THAT(trail, IsEmpty());
  });
  frame();
  EXPECT_THAT(taken(), ElementsAre("a created", "b created", "a enabled", "b enabled", "a started", "b started"));

  // Showing creates and enables at once, but starting waits for a frame; hidden again before it,
  // the object is never started.
  late->show();
  late->hide();
  frame();
  EXPECT_THAT(taken(), ElementsAre("late created", "late enabled", "late disabled"));

  a->destroy();
  // destroy() waits for the frame, so the reference holds until then. "late" was already disabled
  // and gets no second "disabled".
  EXPECT_TRUE(late);
  frame();
  EXPECT_THAT(taken(), ElementsAre("a disabled", "b disabled", "a destroyed", "b destroyed", "late destroyed"));
  EXPECT_FALSE(late);
  EXPECT_THROW(late->show(), std::logic_error);
}

TEST_F(SceneTest, AnObjectDestroyedUnderItsOwnWorkHarmsNothing) {
  using Begin = std::function<void(Actor&, std::function<void()>)>;
  const std::pair<const char*, Begin> kinds[] = {
      {"frame", [](Actor& actor, auto work) { actor.eachFrame = actor.owned(work); }},
      {"routine", [](Actor& actor, auto work) { actor.start(actor.repeat(0.1f, work)); }},
      {"delayed call", [](Actor& actor, auto work) { actor.after(0.1f, work); }},
      {"tween", [](Actor& actor, auto work) { tween::value(actor, 0, 1, 1, [work](float) { work(); }); }},
      {"completion",
       [](Actor& actor, auto work) { tween::scale(actor.object(), 2, 0.1f).onComplete(actor.owned(work)); }},
      {"posted", [](Actor& actor, auto work) { postToMainThread(actor.owned(work)); }},
  };
  for (const auto& [kind, begin] : kinds) {
    int runs = 0;
    Actor& actor = spawn<Actor>();
    for (int copy = 0; copy < 2; ++copy) {
      begin(actor, [&] {
        // The work destroys its own object, then still reads its name, so the object's memory must
        // last until the callback returns. The second copy of the work must not run at all, hence
        // one run in total.
        actor.object().destroyNow();
        runs += actor.object().name == "Spawned";
      });
    }
    run(2);
    EXPECT_EQ(runs, 1) << kind;
    EXPECT_EQ(world().objectCount(), 0) << kind;
  }
}

TEST_F(SceneTest, SwitchingOffEndsRoutinesButNotDelayedCallsOrTweens) {
  Actor& actor = spawn<Actor>();
  actor.start(actor.repeat(0.5f, [&] { trail.push_back("routine"); }));
  actor.after(0.5f, [&] { trail.push_back("call"); });
  actor.after(0.5f, [&] { trail.push_back("cancelled"); }).stop();
  tween::localMoveX(actor.object(), 3, 0.5f);
  // The routine ends at the first hide() and must not come back with show().
  actor.object().hide();
  actor.object().show();
  actor.object().hide();
  EXPECT_FALSE(actor.start(actor.repeat(0, [] {})).running());
  run(1);
  EXPECT_THAT(trail, ElementsAre("call"));
  EXPECT_EQ(actor.object().localPosition.x, 3);
}

TEST_F(SceneTest, TheTimeScaleStopsGameTimeOnly) {
  Actor& actor = spawn<Actor>();
  actor.after(0.5f, [&] { trail.push_back("game"); });
  tween::scale(actor.object(), 2, 0.5f).unscaled().onComplete(actor.owned([&] { trail.push_back("real"); }));
  Time::setScale(0);
  run(2);
  EXPECT_THAT(taken(), ElementsAre("real"));
  Time::setScale(1);
  // Half a second is 30 frames of 1/60: after 29 the call still waits, and the next one brings it.
  // The two seconds at scale 0 count for nothing.
  for (int i = 0; i < 29; ++i) frame();
  EXPECT_THAT(trail, IsEmpty());
  frame();
  EXPECT_THAT(trail, ElementsAre("game"));
}

TEST_F(SceneTest, AnErrorEndsOneCallbackAndIsCounted) {
  Actor& actor = spawn<Actor>();
  const auto reached = std::make_shared<int>(0);
  const TaskHandle routine = actor.start(actor.failInside(reached));
  actor.after(0, [&] { actor.object().child(3); });
  actor.after(0, [&] { trail.push_back("later"); });
  run(0.1);
  // One error comes from the routine, the other from child(3) on an object without children.
  expectedErrors = 2;
  EXPECT_FALSE(routine.running());
  // Only the test's own copy is left, so the failed routine's state has been freed.
  EXPECT_EQ(reached.use_count(), 1);
  EXPECT_EQ(*reached, 0);
  EXPECT_THAT(trail, ElementsAre("later"));
  EXPECT_TRUE(log.contains("the inner routine failed"));
}

TEST_F(SceneTest, ALoadedSceneWaitsForItsActivationAndSparesWhatIsKept) {
  Object::create("old").add<Tracer>(trail);
  const Ref<Object> kept = Object::create("kept");
  kept->addChild("child").keepAcrossScenes();
  // The builder runs twice for this scene, which is why each "new" entry appears twice in the
  // trail below.
  registerScene(1, [&] { return Scene(2, [&] { Object::create("new").add<Tracer>(trail); }); });
  frame();
  taken();

  const auto load = loadSceneInBackground(1);
  load->allowActivation = false;
  run(1);
  // Loading goes to 0.9 and holds there until activation is allowed.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_THAT(trail, IsEmpty());

  load->allowActivation = true;
  frame();
  EXPECT_TRUE(load->isDone);
  // keepAcrossScenes() was called on the child, yet its parent is kept too.
  EXPECT_TRUE(kept);
  EXPECT_THAT(trail, ElementsAre("old disabled", "old destroyed", "new created", "new created", "new enabled",
                                 "new enabled", "new started", "new started"));
}

TEST_F(SceneTest, TweensStartAfterTheirDelayLoopAndCanBeEnded) {
  Object& object = Object::create("moved");
  tween::localMoveX(object, 20, 1).ease(Ease::Linear).delay(1).loops(2, Tween::Loop::Yoyo);
  // The start is read when the delay ends, not when the tween is made. So it runs from 10 to 20 in
  // the second after the delay and back in the next, giving 15, 20, 15, 10 at half-second steps.
  object.localPosition.x = 10;
  for (const float expected : {10.f, 10.f, 15.f, 20.f, 15.f, 10.f, 10.f}) {
    run(0.5);
    EXPECT_NEAR(object.localPosition.x, expected, 0.01f);
  }

  const auto done = object.owned([&] { trail.push_back("done"); });
  tween::localMoveY(object, 5, 1).onComplete(done);
  tween::killAll(object);
  const Tween completed = tween::localMoveX(object, 7, 1).onComplete(done);
  completed.complete();
  // Completing a second time does nothing, and the killed tween never completes, so "done" comes
  // once.
  completed.complete();
  run(2);
  EXPECT_EQ(object.localPosition, Vec3(7, 0, 0));
  EXPECT_THAT(trail, ElementsAre("done"));
}

TEST_F(SceneTest, TransformsComposeAndSurviveANewParent) {
  Object& parent = Object::create("parent");
  parent.localPosition = {1, 0, 0};
  parent.localRotation = euler(0, 90, 0);
  parent.localScale = Vec3(2);
  Object& child = parent.addChild("child", {0, 0, 1});
  // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and
  // moves to (3, 0, 0).
  EXPECT_TRUE(near(child.position(), {3, 0, 0}));
  EXPECT_THROW(parent.setParent(&child), std::logic_error);

  child.setParent(nullptr);
  EXPECT_TRUE(near(child.localPosition, {3, 0, 0}));
  EXPECT_TRUE(near(child.forward(), kRight));
  // The last case looks straight along the vertical, where turns about y and z can no longer be
  // told apart.
  for (const Vec3 angles : {Vec3(20, 200, 300), Vec3(350, 0, 0), Vec3(90, 40, 0)}) {
    EXPECT_LT(glm::distance(eulerAngles(euler(angles)), angles), 0.05f);
  }
}

TEST_F(SceneTest, ARayHitsTheNearestEnabledBoxOfItsLayers) {
  std::vector<BoxCollider*> boxes;
  for (const int layer : {1, 2, 2}) {
    Object& object = Object::create("box");
    object.layer = layer;
    object.localPosition.z = 5.f * float(boxes.size() + 1);
    object.localScale = Vec3(2);
    boxes.push_back(&object.add<BoxCollider>());
  }
  // The nearest box has its center at z = 5 and reaches 1 each way at scale 2, so the ray meets it
  // at 4. For the same reason a ray of length 3 misses, as does one starting at x = 1.1.
  EXPECT_FLOAT_EQ(raycast({}).value().distance, 4);
  EXPECT_EQ(raycast({}, layerBit(2)).value().collider, boxes[1]);
  boxes[1]->setEnabled(false);
  EXPECT_EQ(raycast({}, layerBit(2)).value().collider, boxes[2]);
  EXPECT_FALSE(raycast({}, kAllLayers, 3));
  EXPECT_FALSE(raycast({{1.1f, 0, 0}}));
}

TEST_F(SceneTest, AnAnimatorRaisesEventsAndFadesOnToTheNextState) {
  Animator& animator = spawn<Animator>();
  Object& arm = animator.object().addChild("arm", {0, 1, 0});
  const AnimationClip::Track lift{
      "arm", AnimationClip::Channel::Position, {{0, Vec3(0)}, {1, {0, 2, 0}, Ease::Linear}}};
  animator.add(AnimationClip{.name = "rest", .loop = true});
  animator.add(
      AnimationClip{.name = "raise", .tracks = {lift}, .events = {{0.25f, "early"}, {1, "end"}}, .next = "rest"});
  animator.addTrigger("go", "raise");
  animator.onEvent = animator.owned([&](const std::string& name) { trail.push_back(name); });

  EXPECT_FALSE(animator.setTrigger("unknown"));
  EXPECT_TRUE(animator.setTrigger("go"));
  run(0.5);
  // The keys are added to the arm's own position: halfway to 2 is 1, on top of its 1.
  EXPECT_NEAR(arm.localPosition.y, 2, 0.01f);
  run(0.6);
  // The state changes as soon as the clip ends at 1 second, while the arm is still fading down
  // from 3.
  EXPECT_EQ(animator.state(), "rest");
  EXPECT_GT(arm.localPosition.y, 1.5f);
  run(0.2);
  EXPECT_EQ(arm.localPosition.y, 1);
  EXPECT_THAT(trail, ElementsAre("early", "end"));
}

}  // namespace
