#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace game {

class DisPlayArrow;
class MoneyFx;
class Pack;

/// Sells tube skins and decorations by random draws, and equips the skins.
class ShopUI : public engine::Component {
 public:
  static constexpr int kTubeTab = 0, kDecoTab = 1;

  engine::Ref<engine::ui::Button> btnBack, btnTabTube, btnTabDeco, btnGetMoney, btnGetRandom;
  engine::Ref<engine::ui::Image> tubeTabIcon, decoTabIcon;
  /// The two faces of the draw button, and the coin and the price on the first.
  engine::Ref<engine::Object> priceFace, allOwnedFace;
  engine::Ref<engine::ui::Image> priceCoin;
  engine::Ref<engine::ui::Label> coinRandom;
  engine::Ref<MoneyFx> moneyFx;
  std::vector<engine::Ref<Pack>> packs;  ///< In the order of their ids.
  engine::Ref<engine::Object> randomItem, Tick, UIingame, GlassPack, Line;
  engine::Ref<game::DisPlayArrow> DisPlayArrow;
  /// For the scene to celebrate on the cell of the prize.
  engine::Callback<Pack&> onPrize;

  int curUnLock = 0;
  std::vector<int> lstLock;
  bool isWaitRandom = false;
  bool isDeco = false;
  int price = 0;

  void Show();
  void Hide();
  void GetMoney();
  void GetRandom();
  void GotoTab(int tab);
  void SetTube(int id);
  void InitPack();
  /// Colours the draw button by whether the price can be paid.
  void CheckPriceRandom();
  /// Both work out the price and the face of the draw button, for the tab that is open.
  void Max();
  void CheckFullDeco() { Max(); }
  /// Brings the first or the last row into view when the cell of this index is in it.
  void SetScrollView(int idUnlock);

  void onEnable() override;
  void onStart() override;
  void onFrame() override;

 private:
  Pack* pack(int id) const;
  void refreshCell(int id);
  std::vector<int> lockedIds() const;
  void markCell(int id);
  engine::Routine animateDraw();
  void payAdGold();
  void returnToLevel();
};

}  // namespace game
