/*
 * Compares two stored version numbers on start, requests the level set if the announced one is
 * higher, and writes the reply out file by file. The version is recorded last, so a failed request
 * or write leaves it unchanged and the next start tries again.
 */
#include "game/puzzle/load_level.hpp"

#include "engine/engine.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"

namespace game {

void LoadLevel::onStart() {
  if (PrefsUtils::VersionLevel() <= PrefsUtils::CurrentVersionLevel()) return;
  engine::host().http.send({.url = PrefsUtils::LevelUrl()}, owned(&LoadLevel::store));
}

// Each line of the reply is a file: its name, a bar, and its text.
void LoadLevel::store(const platform::HttpReply& reply) {
  if (!reply.ok()) return engine::logWarning("The level download failed: {}", reply.error);
  const int version = PrefsUtils::VersionLevel();
  // Odd and even versions use different folders, so storing version 8 leaves the files of version
  // 7 alone.
  const auto folder = engine::host().device.dataFolder() / (version % 2 != 0 ? "Level_1" : "Level_2");

  for (const std::string& line : platform::split(reply.body, '\n')) {
    if (line.empty()) continue;
    const std::vector<std::string> fields = platform::split(line, '|');
    // A skipped line does not keep the version from being recorded.
    if (fields.size() < 2 || !platform::isPlainFileName(fields[0])) {
      engine::logWarning("A line of the level download names no plain file, and is skipped");
    } else if (!platform::writeFile(folder / (fields[0] + ".txt"), fields[1])) {
      return engine::logWarning("The downloaded level {} cannot be written", fields[0]);
    }
  }
  PrefsUtils::CurrentVersionLevel.set(version);
}

}  // namespace game
