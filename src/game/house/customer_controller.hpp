#pragma once

#include <vector>

#include "engine/ui/button.hpp"

// Two components of an earlier plan for serving customers by hand. They hold references and do nothing with them.
namespace game {

class CheckChair;

class CustomerController : public engine::Component {
 public:
  static inline engine::Ref<CustomerController> Instance;

  engine::Ref<engine::Object> RootCus, cupIntable, cupIntable1, table, cusSpawn, Customer_Panel;
  std::vector<engine::Ref<engine::Object>> customer, custom;
  engine::Ref<engine::ui::Button> done;
  engine::Ref<CheckChair> checkChair;
  std::vector<bool> cus;

  void CustomerShow() {}
  void CustomerPanelShow() {}
  void HideCustomerPanel() {}

  void onCreate() override;
};

class Male1Controller : public engine::Component {
 public:
  engine::Ref<engine::Object> male1;
  std::vector<engine::Ref<engine::Object>> rootSpawn;
};

}  // namespace game
