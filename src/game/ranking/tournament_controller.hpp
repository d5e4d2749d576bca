#pragma once

#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/ui/scroll_list.hpp"
#include "game/ranking/high_scores.hpp"

namespace game {

/// Lists the local high scores. No scene of the game holds one.
class TournamentController : public engine::Component {
 public:
  static constexpr std::string_view key = "highScoreTable";

  engine::Ref<engine::Object> entryContainer;
  /// Has the image bgImage, the labels PosText, NameText, TimeText and RewardText, and the hidden Cup1 to Cup3.
  engine::Template entryTemplate;
  engine::Ref<engine::ui::ScrollList> scrollRect;
  engine::Ref<engine::ParticleSystem> fxConfeti;  ///< Optional.
  std::vector<engine::Ref<engine::Object>> listTransformHighScoreEntry;
  int ii = 0;  ///< The row that it last scrolled to.

  void Init() { UpdateScore(); }
  /// Builds the rows afresh from the stored table, and scrolls to the player's.
  void UpdateScore();
  void CreateHighScoreEntry(const HightScoreEntry& highScoreEntry, engine::Object& container,
                            std::vector<engine::Ref<engine::Object>>& listTransform) const;
  static void AddHighScore(std::string userid, std::string name, std::string platform, std::string country,
                           int number_steps, int time_completed, int top);
  void SnapTo(const engine::Object& target);
  /// Minutes, seconds and milliseconds.
  static std::string DisplayTime(float seconds);

  void onEnable() override;
  void onStart() override { Init(); }
};

}  // namespace game
