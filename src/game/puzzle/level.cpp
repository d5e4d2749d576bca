/*
 * Reads the label's text as a number, keeps it in `lv` and loads that level; other text only logs
 * a warning.
 */
#include "game/puzzle/level.hpp"

#include "engine/log.hpp"
#include "game/puzzle/level_manager.hpp"
#include "platform/text.hpp"

namespace game {

void Level::pick() {
  const std::optional<int> number = platform::parseNumber(lvtext->text);
  if (!number) return engine::logWarning("No level is named {}", lvtext->text);
  lv = *number;
  LevelManager::Instance->LoadLevel(lv, false);
  engine::logError("{}", lv);
}

}  // namespace game
