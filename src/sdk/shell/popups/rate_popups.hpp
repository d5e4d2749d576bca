#pragma once

#include <array>

#include "engine/ui/button.hpp"

namespace zuvizi::sdk {

/// Five stars, of which more than three lead to the store's review. It keeps its stars from one showing to the next,
/// and leaves its buttons for the scene to bind.
class RatePopupCtl : public engine::Component {
 public:
  static constexpr int kStarCount = 5;

  std::array<engine::Ref<engine::Object>, kStarCount> stars;  ///< The lit ones.
  int countStar = 0;

  void onclickStar(int count);
  virtual void onClickRate();
  void onClose() { object().hide(); }

  void onEnable() override { onclickStar(countStar); }
};

/// The shell's rate prompt. It starts with no star, reports the answer, and is not offered again once it has one.
class PopupRateCtl : public RatePopupCtl {
 public:
  static constexpr const char* kResource = "Popup/PopupRate";

  static bool isAnswered();

  engine::Ref<engine::ui::Button> star1, star2, star3, star4, star5, Rate, Close;

  void onClickRate() override;

  void onCreate() override;
  void onEnable() override { onclickStar(0); }
};

}  // namespace zuvizi::sdk
