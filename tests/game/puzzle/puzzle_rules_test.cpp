/*
 * Covers the puzzle without a running world: the pour rules on single tubes, the seeded generator
 * that deals levels, the solver that accepts or rejects a deal, and the file, plan, layout,
 * tutorial and zip helpers around them. A tube is four slots with the bottom first and 0 for
 * empty. Levels come from fixed seeds, so many expectations are exact values, and a change in the
 * random sequence or the dealing order shows up as a different board. The solver tests replay its
 * answers with topRun, fits and transfer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <set>

#include "game/puzzle/board_layout.hpp"
#include "game/puzzle/check_level_valid.hpp"
#include "game/puzzle/generate_level.hpp"
#include "game/puzzle/level_bonus.hpp"
#include "game/puzzle/level_generator.hpp"
#include "game/puzzle/level_plan.hpp"
#include "game/puzzle/pour_motion.hpp"
#include "game/puzzle/seeded_random.hpp"
#include "game/puzzle/tutorial_script.hpp"
#include "game/puzzle/zip_utils.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::Pointwise;

std::vector<Data> level(std::initializer_list<Slots> tubes) {
  std::vector<Data> data;
  // An empty pair of braces in the list becomes a tube of four zeros, which is a spare.
  for (const Slots& slots : tubes) data.push_back({slots});
  return data;
}

TEST(SlotsTest, TheTopRunIsOneColourOrOneUnit) {
  // The fields are the lowest slot of the run, its length and its colour: {1, 3, 3, 0} has two
  // units of colour 3 starting at slot 1. An empty tube gives three zeros.
  EXPECT_THAT(topRun({2, 2, 2, 0}), FieldsAre(0, 3, 2));
  EXPECT_THAT(topRun({1, 3, 3, 0}), FieldsAre(1, 2, 3));
  EXPECT_THAT(topRun({1, 3, 1, 0}), FieldsAre(2, 1, 1));
  EXPECT_THAT(topRun({}), FieldsAre(0, 0, 0));
  // With kSingleUnit only the top unit is taken, so the run starts at slot 2 instead of 0.
  EXPECT_THAT(topRun({2, 2, 2, 0}, kSingleUnit), FieldsAre(2, 1, 2));
}

TEST(SlotsTest, ARunFitsWholeOrNotAtAll) {
  const struct {
    Slots target;
    // The newer mode needs a matching colour or an empty tube; the classic mode needs only room. A
    // run of two is refused by {5, 5, 3, 0} in both, since a single slot is free.
    bool newerMode, classicMode;
  } cases[] = {{{4, 0, 0, 0}, false, true}, {{3, 0, 0, 0}, true, true}, {{5, 5, 3, 0}, false, false}, {{}, true, true}};
  for (const auto& [target, newerMode, classicMode] : cases) {
    EXPECT_EQ(fits(topRun({1, 3, 3, 0}), target, true), newerMode) << testing::PrintToString(target);
    EXPECT_EQ(fits(topRun({1, 3, 3, 0}), target, false), classicMode) << testing::PrintToString(target);
  }
}

TEST(SlotsTest, ATransferNeitherLosesNorMakesAUnit) {
  // The source has a gap at slot 2. Its top run still counts both units of colour 3, and the pour
  // closes the gap in the target.
  Slots source{1, 3, 0, 3}, target{3, 0, 0, 0}, crowded{5, 5, 3, 0};
  // A run that does not fit throws before anything is moved, which the later comparisons of source
  // and crowded confirm.
  EXPECT_ANY_THROW(transfer(topRun(source), source, crowded));
  transfer(topRun(source), source, target);
  EXPECT_EQ(source, (Slots{1, 0, 0, 0}));
  EXPECT_EQ(target, (Slots{3, 3, 3, 0}));
  EXPECT_EQ(crowded, (Slots{5, 5, 3, 0}));
}

TEST(SeededRandomTest, GivesTheCheckValues) {
  EXPECT_EQ(SeededRandom(0).InternalSample(), 1559595546);
  EXPECT_EQ(SeededRandom(1).InternalSample(), 534011718);
  // The sign of the seed is dropped. INT32_MIN has no positive counterpart in 32 bits, so it is
  // treated like INT32_MAX.
  EXPECT_EQ(SeededRandom(-1).InternalSample(), 534011718);
  EXPECT_EQ(SeededRandom(INT32_MIN).InternalSample(), SeededRandom(INT32_MAX).InternalSample());

  SeededRandom random(1);
  // The first value follows from the sample above: 534011718 / 2147483647 is about 0.2487, which
  // scaled to 100 and cut gives 24.
  for (const int expected : {24, 11, 46, 77, 65}) EXPECT_EQ(random.Next(100), expected);
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_ANY_THROW(random.Next(-1));

  std::vector<int> list(15);
  std::iota(list.begin(), list.end(), 1);
  ListUtils::ShuffleWithSeed(list, 4);
  EXPECT_THAT(list, ElementsAre(10, 9, 6, 3, 2, 12, 15, 4, 7, 11, 1, 5, 8, 14, 13));
}

TEST(LevelGeneratorTest, GivesTheCheckLevelAndTheDifficultyCurve) {
  // Three colours fill three tubes with four units each, and two empty tubes follow.
  EXPECT_EQ(LevelGenerator::SimpleGenerateValidLevel(4, 3).data,
            level({{6, 6, 9, 10}, {10, 6, 9, 6}, {10, 9, 9, 10}, {}, {}}));
  // Pairs sit on both sides of a step: level 12 still has 5 colours and level 13 has 7. From 101
  // the count is 12.
  const std::pair<int, int> colors[] = {{4, 3}, {5, 5}, {12, 5}, {13, 7}, {30, 7}, {31, 9}, {100, 9}, {101, 12}};
  for (const auto& [number, count] : colors) EXPECT_EQ(LevelGenerator::colorCount(number), count) << number;
}

/// Of every slot of every tube, in order.
std::uint64_t fingerprint(const LevelData& level) {
  // This is the FNV-1a scheme with a whole slot in place of a byte. It depends on order, so the
  // same units in other slots give another value, and the unsigned product wraps by definition.
  std::uint64_t hash = 14695981039346656037u;
  for (const Data& tube : level.data) {
    for (const int color : tube._items) hash = (hash ^ static_cast<std::uint64_t>(color)) * 1099511628211u;
  }
  return hash;
}

TEST(LevelGeneratorTest, KeepsEveryDealThatCanBeSolvedAndDealsTheOthersAgain) {
  // As they were dealt before any deal was checked: around the rows of the difficulty curve, and beside deals that
  // had no solution.
  const std::pair<int, std::uint64_t> kept[] = {
      {4, 0x0df3e17ffd43691d},    {9, 0xb841baa61dd35e9f},    {10, 0xa3b902c3b00fb359},   {30, 0x78d8271fb58df915},
      {99, 0x53f27bf8e15c70f9},   {101, 0x8aba2e36fb56544d},  {656, 0x0660dc9f1f54d079},  {658, 0x7460c536732c6ebd},
      {1000, 0xf264dc1289d04bc5}, {1001, 0xa4bb5f06d1a4a8ed}, {1466, 0x5b9e57f4bba1ef6f}, {1468, 0x6c65ce42c84a775f},
      {2346, 0x7946bf32647f4f5b}, {3000, 0x21d6ce824a3a083d}, {4500, 0x8728bdc8c89e42ab}, {5619, 0x7dbba384f25ae55d},
      {6000, 0x3166d0d8163c71f5},
  };
  // A different print means that a level number now leads to another board than before.
  for (const auto& [number, print] : kept) {
    EXPECT_EQ(fingerprint(LevelGenerator::levelNumbered(number)), print) << number;
  }

  // Its first deal has no solution at all. The second is the same on every machine.
  const LevelData first = LevelGenerator::SimpleGenerateLevel(1466, 12), served = LevelGenerator::levelNumbered(1467);
  EXPECT_TRUE(CheckLevelValid::solve(first.data).empty());
  EXPECT_EQ(fingerprint(first), 0xf405d8da10b1b719u);
  EXPECT_EQ(fingerprint(served), 0x8fc7123498dd5af3u);
  EXPECT_FALSE(CheckLevelValid::solve(served.data).empty());
}

TEST(LevelGeneratorTest, ALevelWithNoDealThatTheSolverClearsIsMadeToBeSolved) {
  for (const int colors : {3, 7, 12}) {
    // With no position to search, no deal is cleared.
    const LevelData level = LevelGenerator::SimpleGenerateValidLevel(1466, colors, 0);
    // The constructed level must depend on the seed alone: the same seed gives the same board and
    // the next seed another.
    EXPECT_EQ(level, LevelGenerator::SimpleGenerateValidLevel(1466, colors, 0));
    EXPECT_NE(level, LevelGenerator::SimpleGenerateValidLevel(1467, colors, 0));
    std::map<int, int> units;
    for (const Data& tube : level.data) {
      for (const int color : tube._items) ++units[color];
    }
    // Empty slots were counted under 0. They have to go before the check that each key is a colour
    // with exactly four units.
    EXPECT_EQ(units.erase(0), 1u);
    EXPECT_THAT(units, testing::Each(testing::Pair(testing::Gt(0), 4))) << colors;
    EXPECT_EQ(std::ssize(units), colors);
    EXPECT_EQ(std::ssize(level.data), colors + 2);
    EXPECT_FALSE(CheckLevelValid::solve(level.data).empty()) << colors;
  }
}

TEST(LevelFileTest, ReadsWhatItWritesAndRefusesWhatCannotBePlayed) {
  const std::string text =
      R"({"requireData":[{"_items":[3,3,3,3]}],"data":[{"_items":[1,15,1,15]},{"_items":[15,1,15,1]},{"_items":[0,0,0,0]}]})";
  // The comparison is on the exact text, so key order and spacing are part of the format. Colour
  // 15 is the highest accepted.
  EXPECT_EQ(levelFileText(parseLevel(text).value()), text);
  // Beyond broken JSON, the list holds a board without units, a tube of three slots, colours
  // outside the range and a colour with three units. 4294967297 is 2^32 + 1 and would turn into 1
  // if it were cut to 32 bits; 18446744073709551615 would turn into -1.
  for (const char* bad :
       {"", "[]", "{}", R"({"data":[]})", R"({"data":[7]})", R"({"data":[{"_items":[0,0,0,0]}]})",
        R"({"data":[{"_items":[1,1,1]}]})", R"({"data":[{"_items":[1,1,1,16]}]})",
        R"({"data":[{"_items":[1,1,1,-1]}]})", R"({"data":[{"_items":[1,1,1,0]},{"_items":[2,2,2,2]}]})",
        R"({"data":[{"_items":[1,1,1,"1"]}]})", R"({"data":[{"_items":[1,1,1,4294967297]}]})",
        R"({"data":[{"_items":[1,1,1,18446744073709551615]}]})"}) {
    EXPECT_FALSE(parseLevel(bad)) << bad;
  }
}

TEST(LevelPlanTest, RefusesNonsenseAndKeepsItsTableWhenANewerPlanHasNone) {
  for (const char* bad : {"{", "3", R"({"levelType":"x"})", R"({"configs":[{"countLvIE":-1}]})",
                          R"({"configs":[{"countLvIE":2000000000}]})", R"({"shuffleLevel":[1e40]})"}) {
    EXPECT_FALSE(parseLevelPlan(bad)) << bad;
  }
  RemoteLevelConfig plan = parseLevelPlan(R"({"shuffleLevel":[0,1,2,3,4,9]})").value();
  // The table is present but not yet switched on, so 5 maps to itself. The adopted plan turns it
  // on with shuffleType 1, and its empty list leaves the old table in place, where entry 5 is 9.
  EXPECT_EQ(plan.remapped(5), 5);
  plan.adopt(parseLevelPlan(R"({"shuffleType":1,"shuffleLevel":[]})").value());
  EXPECT_EQ(plan.remapped(5), 9);
  // A number beyond the end of the table maps to itself.
  EXPECT_EQ(plan.remapped(6), 6);
}

TEST(BonusScheduleTest, FollowsItsTwoLevelsAndThenItsPeriod) {
  BonusSchedule schedule;
  const auto bonusLevels = [&] {
    std::vector<int> found;
    for (int number = 1; number <= 80; ++number) {
      if (schedule.includes(number)) found.push_back(number);
    }
    return found;
  };
  // The period of 20 counts only after the second fixed level, which is why 20 is absent and 40 is
  // present.
  EXPECT_THAT(bonusLevels(), ElementsAre(15, 30, 40, 60, 80));
  // A period of 0 switches the repetition off and must not be used as a divisor.
  schedule.period = 0;
  EXPECT_THAT(bonusLevels(), ElementsAre(15, 30));
}

TEST(BoardLayoutTest, TubesStandWhereTheTableSays) {
  const struct {
    float ortho;
    std::vector<float> xs;
  } cases[] = {
      {9, {0.75f, 2.5f, 4.25f}},
      {9, {-0.5f, 1, 2.5f, 4, 5.5f}},
      {9, {-0.1f, 1.65f, 3.4f, 5.15f, 2.65f, 4.4f, 0.9f}},
      {9, {-0.65f, 0.95f, 2.55f, 4.15f, 5.75f, 1.85f, 3.6f, 5.35f, 0.1f}},
      {9, {-1.35f, -0.25f, 0.85f, 1.95f, 3.05f, 4.15f, 5.25f, 6.35f, 0.25f, 1.35f, 2.45f, 3.55f, 4.65f, 5.75f, -0.85f}},
  };
  for (const auto& [ortho, expected] : cases) {
    std::vector<float> xs;
    for (int id = 0; id < std::ssize(expected); ++id) xs.push_back(tubePlace(id, expected.size(), ortho)->x);
    EXPECT_THAT(xs, Pointwise(FloatNear(1e-4f), expected));
  }
  EXPECT_EQ(tubePlace(4, 7, 9)->row, 1);
  EXPECT_FALSE(tubePlace(0, 12, 9)->small);
  EXPECT_TRUE(tubePlace(0, 13, 9)->small);
  // Seventeen tubes have no place, so callers must handle an empty result.
  EXPECT_FALSE(tubePlace(0, 17, 9));
  EXPECT_LT(glm::distance(goalPlace(3, 6), {4.5f, 1.475f, 0}), 1e-4f);
  EXPECT_LT(glm::distance(goalPlace(5, 6), {3.15f, 3.425f, 1}), 1e-4f);
}

TEST(TutorialScriptTest, TheSecondLevelTakesOnlyTheTapsThatTheHandShows) {
  const TutorialScript script = tutorialScript(2);
  const auto allowed = [](auto allows) {
    std::vector<int> tubes;
    for (int tube = 0; tube < 4; ++tube) {
      if (allows(tube)) tubes.push_back(tube);
    }
    return tubes;
  };
  // By step: the only source that a first tap may pick, then the only target of its pour.
  const std::vector<std::vector<int>> firstTaps = {{0}, {}, {1}, {}, {0}, {}, {0}, {}, {0, 1, 2, 3}};
  const std::vector<std::vector<int>> secondTaps = {{2}, {2}, {1}, {2}};
  for (int step = 0; step <= script.stepCount(); ++step) {
    EXPECT_EQ(allowed([&](int tube) { return script.allowsFirstTap(step, tube); }), firstTaps[step]) << step;
    if (TutorialScript::isPourStep(step)) {
      const int source = firstTaps[step - 1].front();
      // Two steps make one pour, so step 5 reads entry 2: from tube 0 into tube 1.
      EXPECT_EQ(allowed([&](int tube) { return script.allowsSecondTap(step, source, tube); }), secondTaps[step / 2]);
      EXPECT_EQ(script.handAt(step), secondTaps[step / 2].front()) << step;
    }
  }
  EXPECT_FALSE(script.handAt(script.stepCount()));

  const TutorialScript first = tutorialScript(1);
  EXPECT_EQ(allowed([&](int tube) { return first.allowsFirstTap(0, tube); }), (std::vector{1, 2, 3}));
  // On the first level a source may be poured into whichever other tube the player taps, but not
  // into itself.
  EXPECT_EQ(allowed([&](int tube) { return first.allowsSecondTap(1, 2, tube); }), (std::vector{0, 1, 3}));
  EXPECT_TRUE(tutorialScript(3).empty());
}

TEST(PourMotionTest, TheTiltGoesFromWhatTheTubeHoldsToWhatStays) {
  // The first angle depends on the units held and the second on those that stay. Pouring the
  // single top unit of a full tube ends at 41, the angle at which a tube of three starts.
  EXPECT_THAT(pourTilt({4, 2, 0, 0}, false), FieldsAre(56.5f, 70));
  EXPECT_THAT(pourTilt({4, 2, 2, 0}, false), FieldsAre(41, 70));
  EXPECT_THAT(pourTilt({3, 3, 3, 0}, true), FieldsAre(40, 90));
  EXPECT_THAT(pourTilt({1, 2, 3, 4}, false), FieldsAre(21.5f, 41));
}

TEST(SolverTest, DecidesSmallLevels) {
  using CheckLevelValid::solve;
  // The rules also allow three pours here: the 2s into a spare, the 1s back onto the first tube,
  // then the remaining 2s. The 4 therefore pins the path that the search takes, not the shortest
  // one.
  EXPECT_EQ(solve(level({{1, 1, 2, 2}, {2, 2, 1, 1}, {}, {}})).size(), 4u);
  EXPECT_TRUE(solve(level({{1, 1, 1, 2}, {2, 2, 2, 0}})).empty());
  // A level that is already sorted also gives an empty list, so an empty result alone does not
  // mean that it cannot be solved.
  EXPECT_TRUE(solve(level({{3, 3, 3, 3}, {}})).empty());
  // Moving a tube of one colour into an empty one would only swap the two, so the solver leaves it
  // out although fits accepts it.
  EXPECT_FALSE(CheckLevelValid::checkPourTo({3, 3, 0, 0}, {}));
  EXPECT_FALSE(CheckLevelValid::checkPourTo({1, 3, 3, 3}, {2, 3, 0, 0}));
}

TEST(SolverTest, ItsPoursAreLegalAndItEndsOnALevelThatHasNoSolution) {
  std::vector<Data> tubes = LevelGenerator::levelNumbered(101).data;
  // The solution is computed once, before the loop starts to change the tubes that it was computed
  // from.
  for (const auto& step : CheckLevelValid::solve(tubes)) {
    Slots &source = tubes[step.idxPour]._items, &target = tubes[step.idxPoured]._items;
    ASSERT_TRUE(fits(topRun(source), target, true));
    transfer(topRun(source), source, target);
  }
  // One full tube for each of the 12 colours; the empty spares do not count as sorted.
  EXPECT_EQ(std::ranges::count_if(tubes, isSorted, &Data::_items), 12);
  EXPECT_FALSE(CheckLevelValid::TestLevelValid(LevelGenerator::SimpleGenerateLevel(656, 12).data));
}

TEST(SolverTest, ListsEveryPourThatItsPourTestAllowsAndNoOther) {
  const auto allowed = [](const std::vector<Data>& tubes) {
    std::set<std::array<int, 5>> pours;
    for (int source = 0; source < std::ssize(tubes); ++source) {
      for (int target = 0; target < std::ssize(tubes); ++target) {
        const auto step = CheckLevelValid::checkPourTo(tubes[source]._items, tubes[target]._items);
        // checkPourTo sees only contents, so the test itself has to rule out pouring a tube into
        // itself.
        if (step && source != target) {
          pours.insert({step->idxlayerPour, step->countlayerPour, step->idxlayerGlassPoured, source, target});
        }
      }
    }
    return pours;
  };
  const auto listed = [](const std::vector<Data>& tubes, int p1, int p2) {
    std::set<std::array<int, 5>> pours;
    for (const auto& step : CheckLevelValid::getlistMoveAble(tubes, p1, p2)) {
      // The insertion fails on a repeated pour, which the set would otherwise hide.
      EXPECT_TRUE(
          pours.insert({step.idxlayerPour, step.countlayerPour, step.idxlayerGlassPoured, step.idxPour, step.idxPoured})
              .second);
    }
    return pours;
  };

  // Runs of each length, complete, single-coloured and empty tubes, and a gap that a file may hold.
  std::vector<Data> tubes =
      level({{1, 1, 2, 0}, {2, 2, 0, 0}, {}, {1, 3, 3, 3}, {3, 1, 1, 0}, {4, 4, 4, 4}, {5, 0, 5, 0}});
  EXPECT_EQ(listed(tubes, -1, -1), allowed(tubes));
  // The two indices must not change which pours are listed. Comparing sets leaves the order open.
  EXPECT_EQ(listed(tubes, 4, 1), allowed(tubes));
  tubes = LevelGenerator::levelNumbered(101).data;
  for (const auto& step : CheckLevelValid::solve(tubes)) {
    ASSERT_EQ(listed(tubes, step.idxPour, step.idxPoured), allowed(tubes));
    Slots &source = tubes[step.idxPour]._items, &target = tubes[step.idxPoured]._items;
    transfer(topRun(source), source, target);
  }
}

TEST(SolverTest, StopsAtItsBudgetOfPositions) {
  const std::vector<Data> tubes = LevelGenerator::levelNumbered(101).data;
  const std::size_t needed = CheckLevelValid::positionsSearched(tubes);
  EXPECT_GT(needed, 1u);
  // One position short of the need gives an empty list, the same answer as for a level without a
  // solution.
  EXPECT_TRUE(CheckLevelValid::solve(tubes, needed - 1).empty());
  EXPECT_EQ(CheckLevelValid::solve(tubes, needed).size(), CheckLevelValid::solve(tubes).size());
  EXPECT_EQ(CheckLevelValid::positionsSearched(tubes, needed - 1), needed - 1);
}

TEST(GenerateLevelTest, EverySizeKeepsFourUnitsOfEachColour) {
  // A row gives bounds, not exact sizes, because the rows draw from one random stream. For id 6
  // the bounds of 0 demand an empty level.
  const struct {
    int id, fewestColors, mostColors, mostSpares;
  } cases[] = {{1, 3, 3, 3}, {3, 3, 8, 2}, {14, 14, 14, 2}, {15, 15, 15, 1}, {1213, 12, 13, 2}, {6, 0, 0, 0}};
  engine::RandomStream random(1);
  for (const auto& [id, fewestColors, mostColors, mostSpares] : cases) {
    const LevelData made = GenerateLevel::GenerateData(1, id, random);
    std::map<int, int> units;
    for (const Data& tube : made.data) {
      for (const int color : tube._items) ++units[color];
    }
    units.erase(0);
    EXPECT_THAT(units, testing::Each(testing::Pair(testing::Le(kColorCount), 4))) << id;
    EXPECT_THAT(std::ssize(units), testing::AllOf(testing::Ge(fewestColors), testing::Le(mostColors))) << id;
    EXPECT_LE(std::ssize(made.data), std::ssize(units) + mostSpares) << id;
  }
}

TEST(ZipUtilsTest, RoundTripsAndNoticesDamage) {
  std::string text;
  // The text holds zero bytes and values above 127, so the round trip must treat it as binary. The
  // largest product, 19999 squared, still fits an int.
  for (int i = 0; i < 20'000; ++i) text += static_cast<char>(i * i % 251);
  const std::string zipped = ZipUtils::Zip(text);
  // These two bytes open a gzip stream.
  EXPECT_THAT(zipped, testing::StartsWith("\x1f\x8b"));
  EXPECT_EQ(ZipUtils::UnZip(zipped), text);
  EXPECT_EQ(ZipUtils::UnZip(ZipUtils::Zip("")), "");
  EXPECT_ANY_THROW(ZipUtils::UnZip(zipped.substr(0, zipped.size() / 2)));
}

}  // namespace
}  // namespace game
