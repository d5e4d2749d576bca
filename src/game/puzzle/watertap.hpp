#pragma once

#include "engine/scene/object.hpp"

namespace game {

/// Lets a tap run whenever it is shown. The stream is the second child of its object's first child.
class watertap : public engine::Component {
 public:
  engine::Ref<engine::Object> tap;

  void onEnable() override {
    if (tap->childCount() > 0) object().child(0).child(1).show();
  }
};

}  // namespace game
