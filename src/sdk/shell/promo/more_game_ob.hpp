#pragma once

#include <string>
#include <string_view>

namespace zuvizi::sdk {

/// One entry of the more-games list.
struct MoreGameOb {
  std::string gameName;
  std::string icon;
  std::string gameId;
  int playOnClient = 0;  ///< 1: `playAbleAds` is a text that the client plays.
  int isStatic = 0;      ///< 1: `playAbleAds` is a picture.
  std::string playAbleAds;
  std::string linkStore;

  /// The stored form. Nothing is escaped, so a ',' or ';' in a value cuts it short.
  std::string ToString() const;
  /// False for a text that is no entry.
  bool fromString(std::string_view text);
};

}  // namespace zuvizi::sdk
