#include "game/screens/win_prize.hpp"

#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "game/screens/experience_bar.hpp"
#include "game/screens/gold.hpp"

namespace game {
namespace {

constexpr int kLeastGold = 150, kGoldLimit = 290;
/// True from the frame of a win until the frame that pays it.
constexpr engine::Stored<bool> kWinUnpaid{"WinUnpaid"};

}  // namespace

void oweWinPrize() { kWinUnpaid.set(true); }

bool takeOwedWin() {
  if (!kWinUnpaid()) return false;
  kWinUnpaid.set(false);
  return true;
}

int drawWinGold() { return engine::Random::range(kLeastGold, kGoldLimit); }

void payWinLeftUnpaid() {
  if (!takeOwedWin()) return;
  const int gold = drawWinGold();
  addGold(gold);
  storeExperience();
  engine::log("A win whose screen never showed pays {} gold", gold);
}

}  // namespace game
