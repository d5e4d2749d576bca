/*
 * Builds the ranking and keeps its rows in step with the scroll view. At the start the server is
 * asked for a page, and a routine appends whatever has arrived after a fixed wait, then fills the
 * free places with made-up entries. Page1.data, isReal_ and the keys of rows_ share one index,
 * which is the rank minus 1, so a change of order must reach all three. The late frame destroys
 * rows that left the view before it builds those that came in.
 */
#include "game/ranking/player_list.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/ranking/daily_level.hpp"
#include "game/ranking/fake_data.hpp"
#include "net/api/leaderboard_requests.hpp"

namespace game {
namespace {

using Myapi::Info;

constexpr float kReplySeconds = 2, kGeneratorPause = 0.5f;
constexpr int kHundredsOnAnEmptyPage = 35;
constexpr int kSpareRows = 2;  // Beyond each end of the view.

}  // namespace

void PlayerList::onStart() {
  identifyPlayer();
  AddListPlayer();
  start(IEWaitSpawnList());
}

void PlayerList::AddListPlayer() {
  if (!engine::host().device.isOnline()) return;
  Myapi::GetPlayerInfo::Instance().check(1, owned([this](const Myapi::GetPlayerInfo::Reply& page) {
                                           if (page && page->data) reply_ = *page->data;
                                         }));
}

engine::Routine PlayerList::IEWaitSpawnList() {
  co_await engine::seconds(kReplySeconds);
  // Counted before the exchange empties reply_. A reply that takes longer than the wait adds
  // nothing to the list.
  count = static_cast<int>(reply_.size());
  append(std::exchange(reply_, {}), true);
  identifyPlayer();
  if (isFull()) co_return;

  const int missing = kPlaces - count;
  // Keeps made-up points from exceeding the last real ones: 9050 gives 90, hence points between
  // 6000 and 9000. An empty page gives 35, hence 2400 to 3500.
  FakeData->SpawnLis(missing, count > 0 ? entries().back().point / 100 : kHundredsOnAnEmptyPage);
  co_await engine::seconds(kGeneratorPause);
  // Sorted before append, which ranks by position alone.
  FakeData->PlayerSorting(missing, count);
  co_await engine::seconds(kGeneratorPause);
  append(*FakeData->PlayerData.data, false);
}

void PlayerList::append(const std::vector<Info>& more, bool real) {
  std::vector<Info>& all = *Page1.data;
  for (const Info& entry : more) {
    all.push_back(entry);
    all.back().top = static_cast<int>(all.size());
  }
  // resize sets the flag for the new entries alone and keeps the older ones.
  isReal_.resize(all.size(), real);
  scrollView->setContentLength(distance * static_cast<float>(all.size()));
}

bool PlayerList::isMine(int i) const { return isReal_[i] && !myID.empty() && entries()[i].userid == myID; }

void PlayerList::identifyPlayer() {
  if (!dailyLevel->test) myID = PrefsUtils::IsEnterName() ? "" : PrefsUtils::PlayerName();
  for (int i = 0; i < std::ssize(entries()); ++i) {
    if (isMine(i)) myRank = i + 1;
  }
  // During onStart the list is still empty, so that call sets myID and ends here.
  if (myRank == 0) return;
  MyInfor = entries()[myRank - 1];
  pinnedRow->show(MyInfor);
  for (const auto& [i, row] : rows_) draw(*row, i);
}

bool PlayerList::CheckMyId() const {
  if (myRank > 0) engine::log("my rank {}", myRank - 1);
  return myRank > 0;
}

int PlayerList::NewRank(int myPoint) const {
  // Relies on falling points: in 900, 800, 800, 700, a newcomer with 800 gets place 4.
  const auto beaten = std::ranges::find_if(entries(), [myPoint](const Info& entry) { return entry.point < myPoint; });
  return beaten == entries().end() ? 0 : beaten->top;
}

// isFull is tested first, which keeps the index within the list.
bool PlayerList::CompareLastChild(int myPoint) const { return isFull() && entries()[kPlaces - 1].point < myPoint; }

void PlayerList::takeLastPlace(const Info& result) {
  // Both are set first, since recordResult finds the entry by myRank and draw marks its row by
  // myID.
  myID = result.userid;
  myRank = kPlaces;
  recordResult(result);
}

void PlayerList::recordResult(const Info& result) {
  const int i = myRank - 1;
  MyInfor = result;
  MyInfor.top = myRank;
  Page1.data->at(i) = MyInfor;
  // Must precede draw, since isMine rejects an entry whose flag is not set.
  isReal_[i] = true;
  draw(SpawnPlayerInfo(i), i);
}

std::vector<engine::Ref<PlayerInfomation>> PlayerList::promotePlayer(int rank) {
  // Needs a rank from 1 to myRank. Going from rank 5 to 2, indices 1 to 3 move to 2 to 4, and
  // index 4 goes to 1.
  const int from = myRank - 1, to = rank - 1;
  const auto lift = [from, to](auto& list) {
    std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
  };
  lift(*Page1.data);
  lift(isReal_);
  for (int i = to; i <= from; ++i) (*Page1.data)[i].top = i + 1;
  myRank = MyInfor.top = rank;

  std::vector<engine::Ref<PlayerInfomation>> passed;
  // Emptied first, so that a row given a new key cannot overwrite one that is not handled yet.
  for (const auto& [i, row] : std::exchange(rows_, {})) {
    const bool wasPassed = i >= to && i < from;
    const int now = i == from ? to : wasPassed ? i + 1 : i;
    rows_[now] = row;
    row->showRank(now + 1);
    if (wasPassed) passed.push_back(row);
  }
  return passed;
}

PlayerInfomation& PlayerList::SpawnPlayerInfo(int i) {
  if (const auto built = rows_.find(i); built != rows_.end()) return *built->second;
  auto& row = engine::instantiate(Player, RootSpawn.get()).require<PlayerInfomation>();
  row.object().localPosition = {0, heightOfRank(i + 1), 0};
  row.object().setSiblingIndex(0);  // Under the player's row, which may be passing over it.
  draw(row, i);
  rows_[i] = row;
  return row;
}

void PlayerList::draw(PlayerInfomation& row, int i) const {
  row.show(entries().at(i));
  row.object().name = row.userName;
  if (isMine(i)) row.DisplayMyRank();
}

void PlayerList::onLateFrame() {
  if (!scrollView->running()) return;
  const float top = scrollView->offset(), bottom = top + scrollView->rect().height;
  const int first = std::max(static_cast<int>(top / distance) - kSpareRows, 0);
  // Offset 600, height 900 and distance 60 give indices 8 to 27. An empty list makes `last` -1, so
  // nothing is built.
  const int last = std::min(static_cast<int>(bottom / distance) + kSpareRows, static_cast<int>(entries().size()) - 1);

  // The player's own row stays, since the rank-up animation may be carrying it through the view.
  std::erase_if(rows_, [&](const auto& built) {
    const auto& [i, row] = built;
    const bool unseen = (i < first || i > last) && i != myRank - 1;
    if (unseen) row->object().destroyNow();
    return unseen;
  });
  for (int i = first; i <= last; ++i) SpawnPlayerInfo(i);
}

}  // namespace game
