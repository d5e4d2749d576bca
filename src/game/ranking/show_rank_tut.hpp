#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// The hint that points to the daily level. Once it is due, it holds the board until the player has been there.
class ShowRankTut : public engine::Component {
 public:
  engine::Ref<engine::Object> Tut;

  void onEnable() override;
};

}  // namespace game
