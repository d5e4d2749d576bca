/*
 * Wires the buttons of the rating panel once, at its start. A tap on a star changes pictures and
 * nothing else: the number lit is neither kept nor passed on when `Rate` runs.
 */
#include "game/screens/rate_ui.hpp"

#include "engine/ui/image.hpp"
#include "sdk/platform/game_helper.hpp"

namespace game {

using engine::ui::Image;

void RateUI::onStart() {
  for (int i = 0; i < std::ssize(starButton); ++i) {
    starButton[i]->object().require<Image>().setSprite("ui/star_2");
    starButton[i]->onClick(owned([this, i] { SetStar(i); }));
  }
  rateButton->onClick(owned(&RateUI::Rate));
  closeButton->onClick(owned(&RateUI::Close));
}

void RateUI::SetStar(int index) {
  // The index is inclusive: a tap on index 2 lights three stars.
  for (int i = 0; i <= index && i < std::ssize(starButton); ++i) {
    starButton[i]->object().require<Image>().setSprite("ui/star");
  }
}

void RateUI::Rate() {
  if (zuvizi::sdk::GameHelper::Instance) zuvizi::sdk::GameHelper::Instance->rate();
  Close();
}

}  // namespace game
