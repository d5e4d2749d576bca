#pragma once

#include "platform/standin/hub.hpp"

namespace platform::standin {

/// The servers that answer in process while no address is set. The leaderboard keeps its names with the install that
/// took each, and each player's best result of the day, in leaderboard.json of the data folder. The event log accepts
/// every record and keeps none.
void installServers(Hub& hub);

}  // namespace platform::standin
