#pragma once

#include "engine/ui/button.hpp"

namespace game {

class DailyLevel;

/// The buttons of the ranking screen. There is one ranking, so the tabs only log their names.
class UIRanking : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> BtnBack, BtnWorld, BtnCountry, BtnFriend;
  engine::Ref<engine::Object> UIIngame;
  engine::Ref<DailyLevel> dailyLevel;

  void OnButtonBack();
  void OnButtonWorld();
  void OnButtonCountry();
  void OnButtonFriend();

  void onStart() override;
};

}  // namespace game
