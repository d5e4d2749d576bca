#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/scroll_list.hpp"

namespace game {

/// The arrow that tells of more rows below the shop's grid, and leads to them.
class DisPlayArrow : public engine::Component {
 public:
  engine::Ref<engine::ui::ScrollList> ScrollView;
  engine::Ref<engine::ui::Button> BtnArrow;  ///< On a child, which is hidden when the arrow is not wanted.
  bool isShow = false;

  void onCreate() override;
  void onFrame() override;
};

}  // namespace game
