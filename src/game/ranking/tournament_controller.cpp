/*
 * Rebuilds a list of rows from the high-score table kept as JSON in the store. UpdateScore reads
 * the table, destroys the old rows and calls CreateHighScoreEntry once per entry, in table order.
 * AddHighScore changes the stored table alone, so a new score appears with the next UpdateScore.
 * Rows whose name equals kOwnName count as the player's: they are recoloured, and the container is
 * moved towards them.
 */
#include "game/ranking/tournament_controller.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "engine/ui.hpp"

namespace game {
namespace {

using engine::Object;
using engine::Ref;
using engine::ui::Label;

constexpr engine::Stored<std::string> kTable{TournamentController::key};
constexpr std::string_view kOwnName = "Player";
constexpr int kCups = 3, kRowsInView = 5;
constexpr float kRowHeight = 75, kScrollSpan = 3311.441f, kScrollStart = -1946.7f;
const engine::Color kOwnBackground = engine::rgb(0xffeb04);

// The row must have a child of this name, as the result is dereferenced at once.
Object& partOf(const Object& row, std::string_view name) { return *Ref<Object>(row.find(name)); }

}  // namespace

void TournamentController::onEnable() {
  if (fxConfeti) fxConfeti->play();
}

void TournamentController::UpdateScore() {
  const HighScores table = HighScores::fromJson(kTable());
  kTable.set(table.toJson());
  // The list is emptied before the new rows are made, because its size gives each new row its
  // rank.
  for (const auto& row : std::exchange(listTransformHighScoreEntry, {})) row->destroyNow();

  const int count = static_cast<int>(table.listHighScoreEntry.size());
  for (int i = 0; i < count; ++i) {
    const HightScoreEntry& entry = table.listHighScoreEntry[i];
    CreateHighScoreEntry(entry, *entryContainer, listTransformHighScoreEntry);
    // Five rows or fewer are not scrolled, which also keeps the divisor count - kRowsInView above
    // zero.
    if (entry.name != kOwnName || count <= kRowsInView) continue;
    ii = i > count - 3 ? count + 2 : i - 2;
    // With 25 entries and the player at index 12, ii is 10, so y is 10 * 3311.441 / 20 - 1946.7,
    // about -291.
    entryContainer->localPosition = {0, float(ii) * kScrollSpan / float(count - kRowsInView) + kScrollStart, 0};
  }
}

void TournamentController::CreateHighScoreEntry(const HightScoreEntry& highScoreEntry, Object& container,
                                                std::vector<Ref<Object>>& listTransform) const {
  // The list must hold just the rows above this one: with two in it, this row gets rank 3 and
  // stands at y = -150.
  const int rank = static_cast<int>(listTransform.size()) + 1;
  Object& row = engine::instantiate(entryTemplate, &container);
  row.localPosition = {0, -kRowHeight * float(rank - 1), 0};
  row.show();
  listTransform.push_back(row);
  partOf(row, "PosText").require<Label>().text = std::to_string(rank);
  partOf(row, "NameText").require<Label>().text = highScoreEntry.name;
  if (rank <= kCups) partOf(row, fmt::format("Cup{}", rank)).show();

  if (highScoreEntry.name != kOwnName) return;
  partOf(row, "bgImage").require<engine::ui::Image>().color = kOwnBackground;
  for (const char* text : {"PosText", "NameText", "TimeText", "RewardText"}) {
    partOf(row, text).require<Label>().style.color = engine::kBlack;
  }
}

void TournamentController::AddHighScore(std::string userid, std::string name, std::string platform, std::string country,
                                        int number_steps, int time_completed, int top) {
  HighScores table = HighScores::fromJson(kTable());
  table.listHighScoreEntry.push_back(
      {std::move(userid), std::move(name), std::move(platform), std::move(country), number_steps, time_completed, top});
  kTable.set(table.toJson());
}

void TournamentController::SnapTo(const Object& target) {
  const engine::Mat4 toList = glm::inverse(scrollRect->object().worldMatrix());
  // Both points are taken in the scroll list's own space, so its place and scale in the world do
  // not affect the offset.
  const engine::Vec2 offset =
      engine::transformPoint(toList, entryContainer->position()) - engine::transformPoint(toList, target.position());
  entryContainer->localPosition = engine::Vec3(offset, 0);
}

std::string TournamentController::DisplayTime(float seconds) {
  // Rounded to whole milliseconds before the split, so that a carry reaches the minutes: 59.9996
  // gives 01:00:000. Minutes do not wrap into hours: 3600 gives 60:00:000.
  const long millis = std::lround(seconds * 1000.0);
  return fmt::format("{:02}:{:02}:{:03}", millis / 60'000, millis / 1000 % 60, millis % 1000);
}

}  // namespace game
