#pragma once

#include <string>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/house/club_wallet.hpp"

namespace game {

class MyCustomers;

/// A table of the club. Once unlocked it earns a batch of gold at a time, which waits until it is collected.
class MyTable : public engine::Component {
 public:
  static constexpr const char* kFreeUpgradeEvent = "click_upgrade_table_free_in_house";

  /// An integer of the store, under a word and the table's number.
  class Saved {
   public:
    Saved(const char* word, const int& table) : word_(word), table_(table) {}
    int operator()() const;
    void set(int value) const;

   private:
    const char* word_;
    const int& table_;
  };

  int idTable = 0;
  const Saved levelTable{"levelTable", idTable};
  /// When the table was last seen, by the local clock.
  const Saved tableDay{"tableDay", idTable}, tableMonth{"tableMonth", idTable}, tableYear{"tableYear", idTable};
  const Saved tableHour{"tableHour", idTable}, tableMin{"tableMin", idTable}, tableSec{"tableSec", idTable};
  /// Despite its name: a batch is waiting to be collected.
  bool collected() const { return collected_() == 1; }

  float timer = 20;       ///< Seconds for a batch,
  float currentTime = 0;  ///< and those that the running one has had.
  int money = 50, currentMoney = 0, price = 1000;
  std::string addEarn = "100", addTime = "5";

  std::vector<engine::Template> TableTemplate;  ///< By level.
  engine::Template FXColect;
  engine::Ref<engine::ParticleSystem> FxUpgrade;
  engine::Ref<engine::Object> RootSpawnTable, RootSpawnFX, SetMoneyText;
  /// The signs: a waiting batch, the running one, and the unlock for gold or for an ad.
  engine::Ref<engine::Object> UIMoney, UIInfo, UIAdd, UIAds;
  engine::Ref<engine::ui::Label> txtMoney, txtTime;
  engine::Ref<engine::ui::Button> BtnUpgrade, BtnGetMoney;
  engine::Ref<game::MyCustomers> MyCustomers;

  /// Unlocks the table, or opens its popup.
  void Upgrade();
  void CollectMoney();
  /// One level up. Nothing happens at the highest, or when gold is to pay and there is too little.
  void UPgradeTable(Payment payment = Payment::Gold);

  /// With `scale` the model grows in after a delay.
  void SpawnTable(int lv, bool scale);
  void DestroyTable();
  void SetMoneyEarn(int lv);
  void DisplayUI(bool waiting);
  /// Accounts for the time that the club was closed.
  void CheckTime();
  void SetTime();
  void ResetCurrentTime() {}
  /// Offers a locked table for gold or for an ad, as the balance allows.
  void CheckPriceTable();
  void CheckMaxLevel();

  void onCreate() override;
  void onEnable() override;
  void onFrame() override;
  void onDisable() override { SetTime(); }

 private:
  void finishBatch();
  void growIn(engine::Object& model);
  void showEarnings();

  const Saved collected_{"collected", idTable};
  int textOrder_ = 0;
};

}  // namespace game
