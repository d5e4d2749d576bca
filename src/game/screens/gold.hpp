#pragma once

#include "sdk/shell/game_res.hpp"

namespace game {

/// At once and unlogged, as every screen pays and charges. A negative amount is spent.
inline void addGold(int amount) { zuvizi::sdk::GameRes::AddRes(zuvizi::sdk::RES_type::GOLD, amount); }

}  // namespace game
