/*
 * Finds flag pictures by country code, reading each from the flag folder at its first use and
 * keeping it in a map. `getFlagTexture` relies on `getFlagSprite`, which asks `findFlag` for the
 * wanted code and then for the default one. `hasFlag` and `getRanDomFlagSuport` use only
 * `listFlagSuport` and do not look for a picture.
 */
#include "sdk/platform/flag_manager.hpp"

#include "engine/engine.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"

namespace zuvizi::sdk {
namespace {

/// Where the flag package (scripts/packages.txt) puts its pictures.
const std::filesystem::path kFlagFolder = "/usr/share/iso-flags-png-320x240";

// A type of its own, because `perWorld` is asked for the map by type alone.
struct LoadedFlags : std::map<std::string, engine::SpritePtr> {};

// Codes also come from the leaderboard server, in either case and in any shape.
engine::SpritePtr findFlag(std::string_view anyCase) {
  const std::string code = platform::lowerCase(anyCase);
  // Tested before the code becomes part of a path. A refused code leaves no entry in the map.
  if (!platform::isPlainFileName(code)) return nullptr;
  // A new code starts with a null picture, which stays if the file cannot be read, so a missing
  // flag costs one attempt. "US" and "us" share an entry.
  const auto [flag, isNew] = engine::perWorld<LoadedFlags>().try_emplace(code);
  if (const auto bytes = isNew ? platform::readFile(kFlagFolder / (code + ".png")) : std::nullopt) {
    flag->second = engine::makeSprite(engine::decodeTexture(*bytes), code);
  }
  return flag->second;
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
