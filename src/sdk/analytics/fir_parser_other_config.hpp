#pragma once

namespace zuvizi::sdk {

struct FIRParserOtherConfig {
  /// Copies the remote keys that are this game's own, the level plan among them, into the store.
  static void parserInGameConfig();
};

}  // namespace zuvizi::sdk
