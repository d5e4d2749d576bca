#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// The hint that points to the daily level.
class ShowRankTut : public engine::Component {
 public:
  engine::Ref<engine::Object> Tut;
};

}  // namespace game
