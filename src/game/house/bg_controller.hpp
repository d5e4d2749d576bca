#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/object.hpp"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

class SetController;

/// The room's progress: gives the free decorations, sells the others, and puts the owned ones in their places.
class BgController : public engine::Component {
 public:
  static inline engine::Ref<BgController> Instance;

  engine::Ref<engine::Object> Upgrade;   ///< Child i is the slot of decoration i.
  engine::Ref<engine::Object> mesh;      ///< Child i, with its own first child, marks that slot as empty.
  engine::Ref<engine::Object> basedeco;  ///< Shown with every claim.
  engine::Ref<engine::Object> music;     ///< Its animator runs if the game starts with sound on.

  engine::Ref<engine::Object> UISceneView, MenuGame, panel_preview_Deco;
  engine::Ref<engine::ui::Button> buttonDeco, btnUpgrade, btnDone;
  engine::Ref<engine::ui::Label> TxtPrice;
  engine::Ref<engine::Component> pulse;  ///< Of the buy button's icon: enabled while the gold covers the price.
  engine::Ref<engine::Object> buyBlock;  ///< Over that icon. Nothing is sold while it is shown.
  engine::Ref<engine::Object> panel;     ///< The claim panel,
  engine::Ref<engine::Object> fanfare;   ///< and its part that is shown for a decoration that was paid for.

  engine::Ref<engine::Object> cam, view, currentView;  ///< For `zoomCam`.
  float speed = 1;

  bool full = false;  ///< Every decoration is owned.

  /// Buys the chosen decoration, unless it is owned or too dear.
  void upGradeBG_click();
  void Claim() {}
  /// Closes the claim panel and places the decoration.
  void _ClaimLv1();
  /// Opens the picker again shortly.
  void waitSpawnDeco();
  /// Places that slot's decoration shortly.
  void waitSpawn(engine::Object& slot);
  void Show_preview_deco();
  void wait() { fanfare->show(); }
  void WatchAdToUpgrade() {}
  void EnableAnimMusic() { setJukeboxAnimated(true); }
  void DisableAnimMusic() { setJukeboxAnimated(false); }
  void zoomCam();

  // The second looks. They act only while `LevelDecoration` is 2, which nothing stores yet.
  engine::Ref<engine::Object> rootUpgrade;
  std::vector<engine::Ref<SetController>> lisGround, lisWall, lisIntable;
  void findTag();
  void upgradeWithTag();
  void _ClaimLv2();

  void onCreate() override { Instance = this; }
  void onStart() override;
  void onFrame() override;

 private:
  SetController& slot(int index) const;
  /// Gives the gifts of the levels that the modes have reached, and puts what is owned in its place.
  void followLevels();
  void recount(int owned);
  void placeOwned();
  void ScaleIcon();
  bool canBuy(int chosen) const;
  void buy(int chosen);
  void DisableDecoClaimDone();
  void setJukeboxAnimated(bool animated);
  void raiseGroup(const std::vector<engine::Ref<SetController>>& group, std::string_view tag, int index);

  int currentUnlock = -1, DecounlockCount = 0, cou = 0;
  int currGround = -1, currentWall = -1, currentInTable = -1;
  std::pair<int, int> levelsSeen_;  ///< Of the classic and the newer mode, when the gifts were last given.
};

}  // namespace game
