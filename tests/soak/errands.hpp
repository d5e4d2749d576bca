#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "play/scenario.hpp"

namespace test::soak {

using Brink = std::function<void()>;

/// A deed that changes what is stored, and that can be done several times running.
struct Errand {
  const char* name;
  /// From the start, or from the last time, until the deed is under way. Calls `onBrink` just before it begins.
  void (*begin)(Scenario&, const Brink& onBrink);
  /// Rises when the deed is done.
  std::function<int(Scenario&)> tally;
};

const std::vector<Errand>& errands();

/// Before the start: a save that can afford them all.
void prepareErrands(Scenario& game);
/// After each start: the server of the levels and pictures.
void serveDownloads(Scenario& game, std::function<void(const std::string& url)> onRequest = {});

/// The chest room as a player sees it, all 0 while it is not on screen.
struct RoomChests {
  int keys = 0;
  std::size_t count = 0, shown = 0;
  std::size_t closed = 0;  ///< Of those shown, those that a tap would open.
  std::uint32_t open = 0;  ///< A bit for each chest shown open, by its number.

  bool revealed() const { return count > 0 && shown == count; }
};
RoomChests roomChests();

/// Throws when a file that the game would read is cut short, or the store names a download that is not all there.
void checkFilesAreWhole(Scenario& game);
/// Throws when a download that was interrupted has not been made up for.
void checkDownloadsAreComplete(Scenario& game);

}  // namespace test::soak
