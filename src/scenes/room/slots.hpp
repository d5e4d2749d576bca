#pragma once

#include <vector>

#include "scenes/room/modelling.hpp"

namespace scenes::room {

/// Three parents, each with a child for every decoration.
struct Slots {
  Object& places;
  Object& markers;
  Object& viewpoints;
  std::vector<engine::Ref<Object>> extraTables;  ///< Where the far tables appear.
};

/// `stages` belongs to the claim panel; `singleChairs` give way to the long chairs.
Slots addSlots(Object& room, Object& stages, const std::vector<engine::Ref<Object>>& singleChairs);

}  // namespace scenes::room
