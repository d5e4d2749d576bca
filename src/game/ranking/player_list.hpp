#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/scroll_list.hpp"
#include "game/ranking/player_infomation.hpp"

namespace game {

class DailyLevel;
class FakeData;

/// The ranking: the server's first page, filled up with made-up players. An entry's rank is its position, whatever the
/// server says. Only the rows near the view exist as objects, so a page of any length costs the same.
class PlayerList : public engine::Component {
 public:
  static constexpr int kPlaces = 150;

  engine::Template Player;  ///< A row, with its `PlayerInfomation`.
  engine::Ref<engine::Object> RootSpawn;
  engine::Ref<engine::ui::ScrollList> scrollView;
  engine::Ref<PlayerInfomation> pinnedRow;
  engine::Ref<DailyLevel> dailyLevel;
  engine::Ref<game::FakeData> FakeData;
  float distance = 60;  ///< From one row to the next.

  int count = 15;                  ///< The entries that the server sent.
  std::string myID = "userid150";  ///< Empty until a name has been accepted.
  int myRank = 0;                  ///< 0 while the player is not listed.
  Myapi::Info MyInfor;             ///< The player's listed best.

  const std::vector<Myapi::Info>& entries() const { return *Page1.data; }
  bool isFull() const { return std::ssize(entries()) >= kPlaces; }

  /// Asks the server for its page.
  void AddListPlayer();
  /// Takes the accepted name as `myID`, and looks for it among the real players.
  void identifyPlayer();
  bool CheckMyId() const;
  /// The place of a newcomer, who comes after those with as many points. 0 when nobody has fewer.
  int NewRank(int myPoint) const;
  /// Whether these points beat the last of the usual places.
  bool CompareLastChild(int myPoint) const;

  /// The player enters the list, in the stead of whoever held the last of the usual places.
  void takeLastPlace(const Myapi::Info& result);
  /// Replaces the player's entry where it stands, and redraws its row.
  void recordResult(const Myapi::Info& result);
  /// Lifts the player's entry to this rank, and gives the rows that it passed. Moving them on screen is the caller's.
  std::vector<engine::Ref<PlayerInfomation>> promotePlayer(int rank);

  /// The row of entry `i`, which is built unless it exists.
  PlayerInfomation& SpawnPlayerInfo(int i);
  float heightOfRank(int rank) const { return -distance * static_cast<float>(rank - 1); }

  void onStart() override;
  void onLateFrame() override;

 private:
  engine::Routine IEWaitSpawnList();
  void append(const std::vector<Myapi::Info>& more, bool real);
  bool isMine(int i) const;
  void draw(PlayerInfomation& row, int i) const;

  Myapi::PlayerData Page1{.data = std::vector<Myapi::Info>()};
  std::vector<Myapi::Info> reply_;  ///< Read once, when the wait for it is over.
  std::vector<char> isReal_;        ///< For each entry: a made-up namesake is not the player.
  std::map<int, engine::Ref<PlayerInfomation>> rows_;
};

}  // namespace game
