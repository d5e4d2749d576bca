/*
 * Seats randomly picked guest models on the chairs of one table when it starts, and keeps their
 * animators so that a later cheer can reach them.
 */
#include "game/house/my_customers.hpp"

#include "engine/engine.hpp"

namespace game {
namespace {

constexpr int kEmptySeats = 2;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void MyCustomers::onStart() {
  Root = RootSpawnCustomer;
  // Draws from the copy, so RootSpawnCustomer stays whole. With two seats or fewer, nobody is
  // seated.
  for (int freed = 0; freed < kEmptySeats && !Root.empty(); ++freed) {
    Root.erase(Root.begin() + engine::Random::range(0, static_cast<int>(Root.size())));
  }
  if (CustomerTemplate.empty()) return;
  for (const auto& seat : Root) {
    if (!seat) continue;
    const engine::Object& guest = engine::instantiate(engine::Random::pick(CustomerTemplate), seat.get());
    if (auto* animator = guest.getInChildren<engine::Animator>()) anim.emplace_back(animator);
  }
}

void MyCustomers::PlayAnim() {
  for (const auto& guest : anim) {
    if (guest) guest->crossFade(fmt::format("Action{}", engine::Random::range(0, kCheers)), kFadeSeconds);
  }
}

}  // namespace game
