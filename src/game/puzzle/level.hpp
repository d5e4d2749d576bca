#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// A developer's level picker: its button builds the level whose number its label shows.
class Level : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> getlevel;
  engine::Ref<engine::ui::Label> lvtext;
  int lv = 0;

  void onStart() override { getlevel->onClick(owned(&Level::pick)); }

 private:
  void pick();
};

}  // namespace game
