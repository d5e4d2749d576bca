#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.hpp"

namespace game {

/// What the room's customers share: who has which chair, and who is in the passage to the far tables.
class CheckChair : public engine::Component {
 public:
  static constexpr int kCustomers = 11;
  static constexpr int kNearChairs = 4, kAllChairs = 8;

  engine::Ref<engine::Object> Obj_Sit;             ///< It has a child for each chair.
  std::vector<engine::Ref<engine::Object>> chair;  ///< The far chairs are open while any of these has a child.

  std::vector<bool> isSit;
  int chairNow = kNearChairs;
  std::array<bool, kCustomers> In{}, Out{}, wait_{};  ///< By customer.

  void onCreate() override;
  void onFrame() override;
};

}  // namespace game
