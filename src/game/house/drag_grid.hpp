#pragma once

#include <array>

#include "game/house/deco_preview_controller.hpp"
#include "game/house/decorations.hpp"

namespace game {

/// A cell of the picker. Its object is also the cell's image and button.
class setidMesh : public engine::Component {
 public:
  int id = 0;
  int price = 0;
  engine::Ref<engine::ui::Image> ownedMark;
  engine::SpritePtr ownedSkin, chosenSkin, plainSkin;

  bool isunlock() const { return decorations::isOwned(id); }
  /// Chooses this decoration.
  void refresh();

  void onLateFrame() override;
};

/// The picker's tabs. Child i of its object is the cell of decoration i.
class dragGrid : public engine::Component {
 public:
  static constexpr int kCellsPerTab = 4;
  static constexpr int kTabs = (decorations::kCount + kCellsPerTab - 1) / kCellsPerTab;
  static constexpr float kTabWidth = 630;

  engine::Ref<engine::ui::Button> nextBtn, backBtn, btnUpgrade;
  engine::Ref<engine::ui::Image> moneyIcon;
  BuyButtonLook normalLook, greyLook;
  engine::Vec3 startPos{-170, 200, 0};

  int curTab = 0;
  std::array<bool, kTabs> isfullTab{};
  std::array<int, kTabs> count{};  ///< The owned cells that the last check passed.

  setidMesh& cell(int index) const { return object().child(index).require<setidMesh>(); }

  void moveLeft() { turnPage(-1); }
  void moveRight() { turnPage(1); }
  /// Picks the tab's first decoration that is not owned, or greys the buy button when there is none.
  void CheckTapFull();
  /// Shows the tab's cells and chooses the first that is not owned. With `isFirst` it may go on to a later tab for it.
  void RefreshGrid(bool isFirst);
  void SetBtnGrey() { wear(greyLook, false); }
  void SetBtnNormal() { wear(normalLook, true); }

 private:
  void turnPage(int step);
  void wear(const BuyButtonLook& look, bool enabled);
};

}  // namespace game
