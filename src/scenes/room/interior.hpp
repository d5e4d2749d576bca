#pragma once

#include <vector>

#include "scenes/room/modelling.hpp"

// What the room has before anything is bought.
namespace scenes::room {

/// The floor, the walls with their windows, and the lamps.
void buildShell(Object& room);
/// The empty frames on the back wall. Each object given is the middle of one, and looks into the wall.
std::vector<engine::Ref<Object>> hangPosterFrames(Object& room, Vec2 size);

/// The counter with its stools and its rack of tubes, and the shelves behind it.
void buildBar(Object& room);
/// Gives the part that bounces to the music.
Object& addRadio(Object& room);
void buildFishTank(Object& room);

void addTable(Object& place);
/// The two chairs of a table.
Object& addChairs(Object& place, Color cushion);

}  // namespace scenes::room
