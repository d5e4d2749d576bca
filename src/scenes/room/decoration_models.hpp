#pragma once

#include "scenes/room/modelling.hpp"

// Each fills an empty object with one decoration.
namespace scenes::room::models {

// On the floor.
void bistroTable(Object& model);
void velvetBooth(Object& model);
void pottedPalm(Object& model);
void oakBarrels(Object& model);
void sleepyCat(Object& model);
void doubleBass(Object& model);
void floorLamp(Object& model);
void redCarpet(Object& model);
void arcadeMachine(Object& model);
void jukebox(Object& model);
void piano(Object& model);

// On the walls, centred on their origins.
void neonSign(Object& model);
/// Which of the pictures it is goes by the place where it hangs.
void painting(Object& model);
void paperLanterns(Object& model);

// On the counter and the tables.
void brassTaps(Object& model);
void layerCake(Object& model);
void candles(Object& model);
void tulips(Object& model);

}  // namespace scenes::room::models
