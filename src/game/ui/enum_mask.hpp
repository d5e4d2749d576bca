#pragma once

namespace game {

/// Marks a field of an enumeration's type that holds any number of its members, one bit each.
struct EnumMask {};

}  // namespace game
