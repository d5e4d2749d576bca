/*
 * Lights the stars up to the tapped one and leads to the review for four or five of them.
 * PopupRateCtl binds its own buttons, logs and stores the answer, then calls the base class, which
 * opens the review and hides the popup.
 */
#include "sdk/shell/popups/rate_popups.hpp"

#include "engine/engine.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"

namespace zuvizi::sdk {
namespace {

constexpr const char* kAnsweredKey = "is_show_rate";
constexpr int kStarsForReview = 4;

}  // namespace

void RatePopupCtl::onclickStar(int count) {
  countStar = count;
  for (int i = 0; i < kStarCount; ++i) stars[i]->setActive(i < count);
}

void RatePopupCtl::onClickRate() {
  if (countStar >= kStarsForReview) GameHelper::Instance->rate();
  onClose();
}

bool PopupRateCtl::isAnswered() { return engine::prefs().getInt(kAnsweredKey) == 1; }

void PopupRateCtl::onCreate() {
  int count = 0;
  // Each lambda keeps its own copy of the raised count, so star1 passes 1 and star5 passes 5.
  for (const auto& star : {star1, star2, star3, star4, star5}) {
    star->onClick(owned([this, given = ++count] { onclickStar(given); }));
  }
  Rate->onClick(owned(&PopupRateCtl::onClickRate));
  Close->onClick(owned(&PopupRateCtl::onClose));
}

void PopupRateCtl::onClickRate() {
  if (countStar > 0) FIRhelper::logEvent(fmt::format("game_rate_{}", countStar));
  // Stored even when no star is lit; closing the popup stores nothing.
  engine::prefs().setInt(kAnsweredKey, 1);
  RatePopupCtl::onClickRate();
}

}  // namespace zuvizi::sdk
