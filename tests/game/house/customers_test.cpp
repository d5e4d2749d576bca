/*
 * Follows customers through whole visits: from home to a chair, through the drink, and home again.
 * The state that the tests work with is the CheckChair taken from the first customer: they read
 * isSit to see which chair was chosen, and write it to fill chairs. The stretches of time fit the
 * stages of a visit, so a changed speed or pause in the game may call for new ones here.
 */
#include "game/house/early_customers.hpp"
#include "game/house/side_move.hpp"
#include "scenes/room/guests.hpp"
#include "support/world_test.hpp"

namespace {

using engine::Object;
using engine::Ref;
using game::SideMove;
using testing::Each;

/// The room's own customers and anchors, without the room.
class CustomersTest : public test::WorldTest {
 protected:
  Ref<Object> extraTable;
  std::vector<Ref<Object>> customers;
  Ref<game::CheckChair> chairs;

  CustomersTest() {
    engine::build([this] {
      Object& room = Object::create("Room");
      extraTable = room.addChild("ExtraTable");
      customers = scenes::room::addCustomers(room, {extraTable});
    });
    chairs = mover(0).checkChair;
  }

  SideMove& mover(int id) { return customers[id]->require<SideMove>(); }
  Object& anchor(SideMove::AnchorGroup group, int index) { return mover(0).obj[group]->child(index); }
  bool isAt(const Object& who, const Object& where) { return glm::distance(who.position(), where.position()) < 0.05f; }
  void keepOnly(int id) {
    for (const auto& customer : customers) customer->setActive(customer == customers[id]);
  }
  // The first taken chair, or 8 when none is, as find() then returns the end of the eight flags;
  // hence the tests for less than 8.
  int takenChair() { return static_cast<int>(std::ranges::find(chairs->isSit, true) - chairs->isSit.begin()); }

  /// Gives customer 0's place to one of another generation.
  template <class Generation>
  Generation& replaceFirst(float speed) {
    // The object is returned still hidden, so that a test can set further fields before show(), as
    // one does with rotate. The old component is switched off, because it sits on the same object
    // and would steer it too.
    for (const auto& customer : customers) customer->hide();
    SideMove& old = mover(0);
    old.setEnabled(false);
    auto& made = old.object().add<Generation>();
    made.cus = old.cus;
    made.checkChair = chairs;
    made.obj = old.obj;
    made.Cup = old.Cup;
    made.speed = speed;
    return made;
  }
};

TEST_F(CustomersTest, AVisitRunsFromHomeToAChairAndBack) {
  keepOnly(0);
  // The chair is claimed on the way, before the customer sits; 1.3 seconds later the seat must be
  // reached.
  ASSERT_TRUE(runUntil([&] { return takenChair() < 8; }, 7));
  const int chair = takenChair();
  EXPECT_LT(chair, 4);
  run(1.3);
  EXPECT_TRUE(isAt(*customers[0], anchor(SideMove::kSeats, chair)));

  Object& tableCup = anchor(SideMove::kTableCups, chair);
  run(13 + 7 + 1);
  EXPECT_TRUE(mover(0).Cup->activeSelf());
  EXPECT_FALSE(tableCup.activeSelf());
  run(3);
  EXPECT_FALSE(mover(0).Cup->activeSelf());
  EXPECT_TRUE(tableCup.activeSelf());

  run(9 + 7 + 1.3 + 12);
  EXPECT_THAT(chairs->isSit, Each(false));
  EXPECT_TRUE(isAt(*customers[0], anchor(SideMove::kHomes, 0)));
  EXPECT_TRUE(runUntil([&] { return takenChair() < 8; }, 13));
}

TEST_F(CustomersTest, TheFarChairsOpenWithTheExtraTables) {
  keepOnly(0);
  std::fill_n(chairs->isSit.begin(), 4, true);
  EXPECT_TRUE(runUntil([&] { return isAt(*customers[0], anchor(SideMove::kWalkPoints, SideMove::kFarAisle)); }, 7));
  run(15);
  EXPECT_TRUE(isAt(*customers[0], anchor(SideMove::kHomes, 0)));
  EXPECT_EQ(std::ranges::count(chairs->isSit, true), 4);

  // A child under ExtraTable is what opens chairs 4 to 7. With Out[7] raised by hand, the log has
  // to show one wait on the way in.
  extraTable->addChild("Table");
  chairs->Out[7] = true;
  EXPECT_TRUE(runUntil([&] { return std::ranges::count(chairs->isSit, true) == 5; }, 20));
  EXPECT_EQ(log.count("waitting in"), 1);
  EXPECT_THAT(chairs->In, Each(false));
  EXPECT_THAT(chairs->wait_, Each(false));
}

TEST_F(CustomersTest, WhoeverFindsTheTableFilledOnTheWayLeavesWithoutSharingAChair) {
  keepOnly(0);
  extraTable->addChild("Table");
  const auto headingForTable = [&] { return std::abs(customers[0]->position().x) > 0.2f; };
  // The draws differ from visit to visit, and so do the table and the route to it.
  for (int visit = 0; visit < 24; ++visit) {
    ASSERT_TRUE(runUntil(headingForTable));
    // Overwrites whatever the customer has claimed. One who still gave back a chair on leaving
    // would clear a flag and fail the check of all eight below.
    chairs->isSit.assign(8, true);
    run(14);
    ASSERT_TRUE(runUntil([&] { return isAt(*customers[0], anchor(SideMove::kHomes, 0)); }, 2)) << visit;
    EXPECT_THAT(chairs->isSit, Each(true));
    chairs->isSit.assign(8, false);
  }
}

TEST_F(CustomersTest, SwitchedOffTheyGiveBackChairsFlagsAndCups) {
  extraTable->addChild("Table");
  const std::vector<std::function<bool()>> moments = {
      [&] { return mover(0).Cup->activeSelf(); },
      [&] { return std::ranges::count(chairs->In, true) > 0; },
      [&] { return std::ranges::count(chairs->Out, true) > 0; },
  };
  for (const auto& moment : moments) {
    // Each round stops at another moment: a cup in hand, a flag raised in In, one raised in Out.
    // Whatever the customers hold then must be given back by hide() itself, for no time runs
    // before the checks.
    ASSERT_TRUE(runUntil(moment, 200));
    for (const auto& customer : customers) customer->hide();
    EXPECT_THAT(chairs->isSit, Each(false));
    EXPECT_THAT(chairs->In, Each(false));
    EXPECT_THAT(chairs->Out, Each(false));
    for (int chair = 0; chair < 8; ++chair) EXPECT_TRUE(anchor(SideMove::kTableCups, chair).activeSelf());
    EXPECT_FALSE(mover(0).Cup->activeSelf());
    for (const auto& customer : customers) customer->show();
  }
}

TEST_F(CustomersTest, TheFirstGenerationTakesTheLastFreeChairAndFreesIt) {
  replaceFirst<game::cusController>(4).object().show();
  chairs->isSit = {true, true, true, true, true, true, true, false};
  run(8.2);
  EXPECT_TRUE(chairs->isSit[7]);
  EXPECT_TRUE(isAt(*customers[0], anchor(SideMove::kSeats, 7)));
  // The angle is read back between 0 and 360, so a turn of -73 appears as 287.
  EXPECT_NEAR(engine::eulerAngles(customers[0]->localRotation).y, 360 - 73, 0.1f);
  EXPECT_TRUE(runUntil([&] { return !chairs->isSit[7]; }, 36));
  EXPECT_TRUE(runUntil([&] { return chairs->isSit[7]; }, 21));
}

TEST_F(CustomersTest, TheSecondGenerationWantsOnlyTheFarChairs) {
  auto& customer = replaceFirst<game::newmove>(4);
  customer.rotate = mover(0).rotate;
  customer.object().show();
  run(9);
  const int chair = takenChair();
  // No table was added under ExtraTable, yet a far chair is taken: this generation does not depend
  // on one.
  ASSERT_THAT(chair, testing::AnyOf(4, 6, 7));
  EXPECT_TRUE(isAt(customer.object(), anchor(SideMove::kSeats, chair)));

  ASSERT_TRUE(runUntil([&] { return !chairs->isSit[chair]; }, 36));
  // Chairs 0 to 3 stay free, and still the customer must end at the door.
  std::fill(chairs->isSit.begin() + 4, chairs->isSit.end(), true);
  run(40);
  EXPECT_TRUE(isAt(customer.object(), anchor(SideMove::kWalkPoints, SideMove::kDoor)));
}

}  // namespace
