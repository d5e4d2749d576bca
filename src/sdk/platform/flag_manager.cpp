#include "sdk/platform/flag_manager.hpp"

#include "engine/assets/resources.hpp"
#include "engine/scene/random.hpp"
#include "platform/files.hpp"

namespace zuvizi::sdk {
namespace {

/// Codes also come from the leaderboard server.
engine::SpritePtr findFlag(const std::string& code) {
  return platform::isPlainFileName(code) ? engine::findSprite("Flags/" + code) : nullptr;
}

}  // namespace

const FlagManager& FlagManager::Instance() {
  static const FlagManager instance;
  return instance;
}

bool FlagManager::hasFlag(std::string_view contrycode) const {
  return std::ranges::find(listFlagSuport, contrycode) != listFlagSuport.end();
}

const std::string& FlagManager::getRanDomFlagSuport() const { return engine::Random::pick(listFlagSuport); }

engine::SpritePtr FlagManager::getFlagSprite(const std::string& countryCode, const std::string& defaultcode) const {
  const engine::SpritePtr flag = findFlag(countryCode);
  return flag ? flag : findFlag(defaultcode);
}

engine::TexturePtr FlagManager::getFlagTexture(const std::string& countryCode, const std::string& defaultcode) const {
  const engine::SpritePtr flag = getFlagSprite(countryCode, defaultcode);
  return flag ? flag->texture : nullptr;
}

}  // namespace zuvizi::sdk
