#include "game/screens/dis_play_arrow.hpp"

namespace game {
namespace {

/// A list that has moved no further than this is still at its top.
constexpr float kSlack = 11;

}  // namespace

void DisPlayArrow::onCreate() {
  BtnArrow->onClick(owned([this] { ScrollView->scrollTo(ScrollView->maxOffset()); }));
}

void DisPlayArrow::onFrame() {
  BtnArrow->object().setActive(isShow && ScrollView->offset() <= kSlack && ScrollView->maxOffset() > kSlack);
}

}  // namespace game
