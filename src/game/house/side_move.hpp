#pragma once

#include "game/house/room_customer.hpp"

namespace game {

/// The room's customer: walks in, looks for a chair, drinks, and goes home. The far tables lie behind a passage in
/// which those who come and those who go wait for one another.
class SideMove : public TurningCustomer {
 public:
  /// The walk points. The first six also number the facings that lead to them and away from them.
  enum Point {
    kDoor,
    kNearRight,  ///< Before chairs 2 and 3.
    kNearLeft,   ///< Before chairs 0 and 1.
    kFarAisle,
    kFarLeft,   ///< Before chairs 4 and 5.
    kFarRight,  ///< Before chairs 6 and 7.
    kFromChair5,
    kFromChair6,
    kFromNearRight,
  };
  enum PassagePoint { kPassageEnd = 5, kWaitToEnter, kWaitToLeave };
  /// The facing that leads to each chair and away from it.
  static constexpr std::array<int, CheckChair::kAllChairs> kChairFacing = {9, 8, 7, 6, 10, 11, 12, 13};

  Anchor rootWalkOut;    ///< The parent of the passage points.
  Anchor sitFmale1;      ///< The parent of the women's seat anchors.
  float t1 = 8, t2 = 7;  ///< Seconds of sitting quietly, and of talking.

  void onCreate() override;
  void onLateFrame() override;
  void onDisable() override;

 private:
  /// Indices of `TimeState`.
  enum Leg { kInFromHome, kToNearTable, kAlongAisle, kToFarTable, kToFarSeat, kToNearSeat };
  static constexpr std::array<float, 6> TimeState = {4.3f, 1.2f, 2.5f, 1, 1.3f, 1.2f};

  float startDelay() const override;
  float quietTime() const override;
  float talkTime() const override { return t2; }
  std::span<const CupTiming> cupTimings() const override;
  const std::vector<Anchor>& seats() const;
  engine::Wait goIn(Point point, Leg leg);

  /// A table of two chairs, and how a customer chooses at it.
  struct Table {
    Point stand;  ///< Where the choice is made.
    int first;    ///< Its first chair; the second is the next.
    Leg approach, toSeat;
    Leg toFirstAtLast;          ///< To the first chair, when the draw passed it over and found the second taken.
    float secondLookAfter = 0;  ///< When the first look finds no chair. Only the near tables are looked at twice.
    bool secondLookDraws = false;
  };
  static const Table kNearLeftTable, kNearRightTable, kFarLeftTable, kFarRightTable;

  // Finding a chair. Where one of these ends without a chair or a way out, `checkNotMove` takes over.
  engine::Routine CusMove() override;
  engine::Routine lookFurther();
  engine::Routine tryTable(const Table& table);
  engine::Routine chooseAt(const Table& table);
  engine::Routine tryFarTables();
  /// The table if it has a chair, else back to the door and home.
  engine::Routine tableOrBack(const Table& table);
  engine::Routine enterPassage();
  engine::Routine take(int chair, Leg leg);
  std::optional<int> drawChair(int first) const;

  // Sitting and leaving.
  engine::Routine time_Sit(int chair) override;
  engine::Routine leaveChair(int chair);
  engine::Routine exitPassage();
  engine::Routine turnBack(Anchor facing);
  engine::Routine goHome();
  engine::Routine checkNotMove();
  void Dancing();

  std::vector<Anchor> sitFemale1, walkOut;
  Anchor watched_;
};

}  // namespace game
