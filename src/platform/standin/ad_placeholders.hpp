#pragma once

#include "engine/ui.hpp"
#include "platform/standin/ad_presenter.hpp"

// How the placeholders look. Each `root` is a widget that fills the screen.
namespace platform::standin {

/// Gives the close button.
engine::ui::Button& buildCard(engine::Object& root, const AdPresenter::Card& card);

struct RewardMeter {
  engine::Ref<engine::ui::Image> fill;
  engine::Ref<engine::ui::Label> caption, hint;
  engine::Ref<engine::Object> tick;

  void show(float elapsed, float total) const;
};
RewardMeter buildRewardMeter(engine::Object& root);

void buildBanner(engine::Object& root, const AdPresenter::Banner& banner);

}  // namespace platform::standin
