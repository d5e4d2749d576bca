#pragma once

#include <vector>

#include "engine/ui/button.hpp"

namespace game {

/// Five stars and a way to the store's review.
class RateUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> rateButton, closeButton;
  std::vector<engine::Ref<engine::ui::Button>> starButton;

  void Show() { object().show(); }
  void Close() { object().hide(); }
  void Rate();
  /// Lights the stars up to this index; none is ever put out.
  void SetStar(int index);

  void onStart() override;
};

}  // namespace game
