#pragma once

#include "engine/scene/component.hpp"
#include "engine/stored.hpp"

namespace zuvizi::sdk {

/// Counters that go with partner events. They live in the store, so they can be used with no instance.
class AnalyticCommonParam : public engine::Component {
 public:
  static inline engine::Ref<AnalyticCommonParam> Instance;

  static constexpr engine::Stored<int> countShowAdsFull{"analy_pr_countShowAdsFull"};
  static constexpr engine::Stored<int> countShowAdsGift{"analy_pr_countShowAdsGift"};
  static constexpr engine::Stored<int> spendMoneyBuySkin{"analy_pr_spendMoneyBuySkin"};
  static constexpr engine::Stored<int> selectCurrentGun{"analy_pr_selectCurrentGun"};
  static constexpr engine::Stored<int> spendMoneyBuyGun{"analy_pr_spendMoneyBuyGun"};
  static constexpr engine::Stored<int> totalEarnMoney{"analy_pr_totalEarnMoney"};
  static int totalSpendMoney() { return spendMoneyBuyGun(); }

  // The store is always up to date.
  void LoadData() {}
  void saveData() {}

  void onCreate() override {
    if (!Instance) Instance = this;
  }
};

class AnaLyticHelper {};

}  // namespace zuvizi::sdk
