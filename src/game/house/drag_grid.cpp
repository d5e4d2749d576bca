/*
 * Runs the decoration picker, which shows one tab of cells at a time. Turning a page finds the
 * tab's first decoration that is not owned, and `refresh` on its cell writes the choice and its
 * price to the preferences. Each cell reads the choice back from there in its late frame to pick
 * its skin, and the chosen one sets the buy button by the player's money.
 */
#include "game/house/drag_grid.hpp"

#include <algorithm>

#include "game/puzzle/prefs_utils.hpp"
#include "game/screens/try_again.hpp"

namespace game {
namespace {

// The last tab is short: tab 4 starts at cell 16 and ends at 18, not 20.
int endOfTab(int tab) { return std::min((tab + 1) * dragGrid::kCellsPerTab, decorations::kCount); }

}  // namespace

void setidMesh::refresh() {
  if (isRetryPending()) return;
  PrefsUtils::CurrenselectDeco.set(id);
  // Stored along with the choice, because the late frame compares the player's money with this
  // value.
  PrefsUtils::CurrentPrice.set(decorations::priceOf(id));
  DecoPreviewController::Instance->EnableButtonUpgrade();
}

void setidMesh::onLateFrame() {
  const bool isOwned = isunlock(), isChosen = PrefsUtils::CurrenselectDeco() == id;
  ownedMark->color.a = isOwned ? 1 : 0;
  object().require<engine::ui::Image>().sprite = isOwned ? ownedSkin : isChosen ? chosenSkin : plainSkin;

  // Tested first, so an owned cell that is still the chosen one doesn't touch the buy button.
  if (isOwned) {
    object().require<engine::ui::Button>().setEnabled(false);
  } else if (isChosen && PrefsUtils::Money() < PrefsUtils::CurrentPrice()) {
    DecoPreviewController::Instance->Can_not_Deco();
  } else if (isChosen) {
    DecoPreviewController::Instance->Can_Deco();
  }
}

void dragGrid::turnPage(int step) {
  if (isRetryPending()) return;
  if (curTab + step >= 0 && curTab + step < kTabs) {
    curTab += step;
    object().localPosition.x -= float(step) * kTabWidth;
  }
  CheckTapFull();
  RefreshGrid(false);
}

void dragGrid::CheckTapFull() {
  count.fill(0);
  if (curTab < 0 || curTab >= kTabs) return SetBtnNormal();

  for (int i = curTab * kCellsPerTab; i < endOfTab(curTab); ++i) {
    if (!decorations::isOwned(i)) {
      btnUpgrade->object().show();
      PrefsUtils::CurrenselectDeco.set(i);
      return;
    }
    ++count[curTab];
  }
  // Reached only when the loop met no cell without an owner's mark in the preferences.
  isfullTab[curTab] = true;
  SetBtnGrey();
}

void dragGrid::RefreshGrid(bool isFirst) {
  const int end = isFirst ? decorations::kCount : endOfTab(curTab);
  for (int i = curTab * kCellsPerTab; i < end; ++i) {
    if (decorations::isOwned(i)) continue;
    if (isFirst) {
      curTab = i / kCellsPerTab;
      // The position is worked out from `startPos`, since the search may skip several tabs. With
      // decorations 0 to 6 owned it stops at 7, which is tab 1, and x becomes -170 - 630 = -800.
      object().localPosition = startPos - engine::kRight * (float(curTab) * kTabWidth);
    }
    cell(i).refresh();
    break;
  }

  for (int i = 0; i < decorations::kCount; ++i) object().child(i).setActive(i / kCellsPerTab == curTab);
  nextBtn->object().setActive(curTab < kTabs - 1);
  backBtn->object().setActive(curTab > 0);
}

void dragGrid::wear(const BuyButtonLook& look, bool enabled) {
  btnUpgrade->setEnabled(enabled);
  btnUpgrade->object().require<engine::ui::Image>().sprite = look.face;
  moneyIcon->sprite = look.coin;
}

}  // namespace game
