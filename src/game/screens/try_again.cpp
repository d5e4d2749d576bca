/*
 * Keeps the pending action as one text preference and converts it by its position in a table, so
 * the table and `Retry` have to change together.
 */
#include "game/screens/try_again.hpp"

#include <algorithm>
#include <array>

#include "engine/scene/world.hpp"

namespace game {
namespace {

constexpr std::string_view kKey = "TryAgain";
/// In the order of `Retry`.
constexpr std::array<std::string_view, 5> kValues{"0", "ClickSkipLevel", "ClickAddTube", "watchAdsAdd5Step",
                                                  "GetMoney"};

// With nothing stored this gives the first entry, which means that nothing is pending.
std::string storedText() { return engine::prefs().getString(kKey, kValues.front()); }

}  // namespace

void storeRetry(Retry action) { engine::prefs().setString(kKey, kValues[static_cast<std::size_t>(action)]); }

Retry storedRetry() {
  const auto found = std::ranges::find(kValues, storedText());
  // `GetMoney` is found at index 4 and becomes `ShopGold`.
  return found == kValues.end() ? Retry::None : static_cast<Retry>(found - kValues.begin());
}

bool isRetryPending() { return storedText() != kValues.front(); }

}  // namespace game
