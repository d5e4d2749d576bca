/*
 * Checks the figures that fill the scenes: how their animations follow movement and triggers, how
 * the components that dress them choose colours and clothes, and how a queue of avatars moves up.
 * The tests set up figures or bare components, let game time run where it matters, and then read
 * states and fields.
 */
#include "engine/assets/resources.hpp"
#include "game/house/character.hpp"
#include "game/house/character_controller.hpp"
#include "game/house/character_state.hpp"
#include "game/house/customer_controller.hpp"
#include "game/house/my_customers.hpp"
#include "game/house/random_looks.hpp"
#include "game/puzzle/game_manager.hpp"
#include "scenes/people/dancers.hpp"
#include "scenes/people/person.hpp"
#include "support/world_test.hpp"

namespace {

using engine::Object;
using engine::Vec3;
using scenes::Person;
using testing::AnyOf;

class People : public test::WorldTest {
 protected:
  Object& stage = Object::create("Stage");

  Person person() { return scenes::addPerson(stage, "Person", scenes::guestLook(0)); }
  static int shownAmong(const std::vector<engine::Ref<Object>>& objects) {
    return static_cast<int>(std::ranges::count_if(objects, [](const auto& object) { return object->activeSelf(); }));
  }
};

TEST_F(People, AVisitLeadsFromWalkingThroughTheSeatAndBack) {
  const Person guest = person();
  scenes::walkWhenMoved(guest);
  engine::tween::move(guest.object, {0, 0, 2}, 2).ease(engine::Ease::Linear);
  run(1);
  EXPECT_EQ(guest.animator.state(), "Walk");
  // By now the walk of 2 seconds has been over for half a second.
  run(1.5);
  EXPECT_EQ(guest.animator.state(), "Idle");

  guest.animator.setTrigger("sitdown");
  run(2);
  EXPECT_NEAR(guest.hips.object().position().z, 2 - scenes::kSeatSetback, 0.01f);
  EXPECT_NEAR(guest.hips.object().position().y, scenes::kSeatHeight, 0.12f);

  guest.animator.setTrigger("drink");
  for (int step = 0; step < 8; ++step) {
    run(0.5);
    // The height of the hand's up direction is the cosine of its tilt, so 0.4 lets the cup lean by
    // about 66 degrees.
    EXPECT_GT(guest.hand.up().y, 0.4f) << "the cup spills at step " << step;
  }
  guest.animator.setTrigger("situp");
  run(1.3);
  EXPECT_EQ(guest.animator.state(), "Idle");
}

TEST_F(People, ACharacterFidgetsOnceEveryTwentySecondsUnlessTheLevelIsWon) {
  const Person host = person();
  host.object.add<game::Character>();
  run(0.05);
  const std::string fidget(host.animator.state());
  EXPECT_THAT(fidget, AnyOf("LookAround", "Stretch"));
  // Through the rest of its second the clip plays on, and it ends on its own length, not a second later.
  for (int step = 0; step < 20; ++step) {
    run(0.05);
    ASSERT_EQ(host.animator.state(), fidget) << "at step " << step;
  }
  // 1.05 seconds have passed, so the first run ends 0.1 after the clip and the second at 18.5
  // altogether: a clip of 3 seconds gives runs of 2.05 and 15.4. The twenty seconds are not over
  // yet.
  const double ended = host.animator.length(fidget) + 0.1;
  run(ended - 1.05);
  EXPECT_EQ(host.animator.state(), "Idle");
  run(18.5 - ended);
  EXPECT_EQ(host.animator.state(), "Idle");

  // Disabled, the manager serves here only for its IsWin. The 2 seconds that follow cross the mark
  // of 20, where the next fidget would be due.
  auto& manager = spawn<game::GameManager>([](game::GameManager& made) { made.setEnabled(false); });
  manager.IsWin = true;
  run(2);
  EXPECT_EQ(host.animator.state(), "Idle");
}

TEST_F(People, ATubeDancerWearsTheColourOfItsLiquid) {
  const std::vector<engine::Color> colors{engine::kBlack, engine::rgb(0xff0000), engine::rgb(0x0000ff)};
  auto& look = scenes::addTubeDancer(stage, scenes::Costume::Party, colors).require<game::CharacterController>();
  look.RandomHair(colors[2]);
  look.ChangeColorClothes(2);
  EXPECT_EQ(shownAmong(look.Hair), 1);
  EXPECT_EQ(look.Hair[look.thisHair]->require<engine::MeshRenderer>().color, colors[2]);
  for (const auto& cloth : look.MaterialClothes) EXPECT_EQ(cloth->material->mainTexture, look.Clothes[2]);

  bool mismatched = false;
  // Equal draws can happen, so one attempt proves nothing. Even with just two textures, drawn
  // evenly, twenty equal pairs in a row would come about once in a million runs.
  for (int attempt = 0; attempt < 20; ++attempt) {
    look.ChangeColorClothes(3);
    mismatched = mismatched || look.MaterialClothes[0]->material != look.MaterialClothes[1]->material;
  }
  EXPECT_TRUE(mismatched) << "with no texture of that number, each renderer draws its own";
}

TEST_F(People, OnlyTheFirstCostumeFlagCounts) {
  const Person dancer = person();
  const engine::Color hair = dancer.hair.color;
  auto& clothes = dancer.object.add<game::RandomClothes>();
  clothes.textClothes = {engine::makeTexture({1, 1})};
  clothes.MeshClothes = {dancer.torso};
  clothes.MeshHair = dancer.hair;
  // A texture and the torso are at hand, so clothes could be put on: the torso left without a
  // material shows that the second flag was passed over, and the changed hair that the first one
  // worked.
  clothes.isSquid1 = clothes.isGirl = true;
  run(0.1);
  EXPECT_NE(dancer.hair.color, hair);
  EXPECT_EQ(dancer.torso.material, nullptr);
}

TEST_F(People, EmptyListsAndMissingPartsHarmNothing) {
  auto& look = spawn<game::CharacterController>();
  look.RandomHair(engine::kWhite);
  look.ChangeColorHair(engine::kWhite);
  look.ChangeColorClothes(-1);
  spawn<game::RandomClothes>([](game::RandomClothes& clothes) { clothes.isGirl = true; });
  spawn<game::MyCustomers>([&](game::MyCustomers& guests) { guests.RootSpawnCustomer = {stage}; });
  spawn<game::MyCustomers>([&](game::MyCustomers& guests) { guests.RootSpawnCustomer = {stage, stage, stage}; });
  spawn<game::RandomPlayer>();
  spawn<game::RandomColor>();
  spawn<game::Customer>().OnSitDown();
  spawn<game::CharacterState>().NextCharacter();
  EXPECT_EQ(spawn<game::CustomerController>().cus.size(), 8u);
  // Gives the new components time to start and update, since an error that the world catches there
  // shows up only in its count.
  run(0.5);
  EXPECT_EQ(engine::world().errorCount(), 0);
}

TEST_F(People, TheQueueMovesUpWhenTheOrderingAvatarLeaves) {
  // This comes before the queue, which already has both of its avatars once it is spawned.
  scenes::registerAvatarTemplates();
  auto& queue = spawn<game::CharacterState>([&](game::CharacterState& made) {
    made.waitChar = stage.addChild("Waiting", {3, 0, 0});
    made.oderChar = stage.addChild("Ordering");
  });
  // Kept now, since NextCharacter() puts other avatars into these fields.
  const auto leaving = queue.character, waiting = queue.Waitcharacter;
  queue.NextCharacter();
  run(2.5);
  EXPECT_EQ(leaving->localPosition, Vec3(55, 0, -76));
  EXPECT_EQ(queue.character, waiting);
  EXPECT_EQ(waiting->parent(), queue.oderChar.get());
  // Under its new parent the avatar still stands where it waited.
  EXPECT_EQ(waiting->position(), Vec3(3, 0, 0));
  EXPECT_EQ(queue.Waitcharacter->localPosition, Vec3(-200, 0, 60));
}

}  // namespace
