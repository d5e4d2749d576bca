#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.hpp"

namespace zuvizi::sdk {

/// Flag pictures by country code, in either case. The list of codes is lower-case, and `hasFlag` compares exactly.
class FlagManager {
 public:
  /// Safe from any thread. The pictures are for the main thread.
  static const FlagManager& Instance();

  std::vector<std::string> listFlagSuport{"us"};

  bool hasFlag(std::string_view contrycode) const;
  const std::string& getRanDomFlagSuport() const;
  /// Null when neither code has a picture.
  engine::TexturePtr getFlagTexture(const std::string& countryCode, const std::string& defaultcode) const;
  engine::SpritePtr getFlagSprite(const std::string& countryCode, const std::string& defaultcode) const;
};

}  // namespace zuvizi::sdk
