#pragma once

#include <vector>

#include "scenes/room/modelling.hpp"

namespace scenes::room {

/// The eleven customers with their anchors and cups. The far tables open once one of `extraTables` has a child.
std::vector<engine::Ref<Object>> addCustomers(Object& room, std::vector<engine::Ref<Object>> extraTables);

}  // namespace scenes::room
