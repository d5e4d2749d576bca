/*
 * Clears eight flags and makes one null customer entry per child of `RootCus`, or none without it.
 */
#include "game/house/customer_controller.hpp"

namespace game {

void CustomerController::onCreate() {
  constexpr std::size_t kChairs = 8;
  Instance = this;
  cus.assign(kChairs, false);
  customer.assign(RootCus ? RootCus->childCount() : 0, nullptr);
}

}  // namespace game
