#pragma once

#include <vector>

#include "engine/tween/animator.hpp"

namespace game {

/// The guests of one table model. They take all of its seats but two.
class MyCustomers : public engine::Component {
 public:
  static constexpr int kCheers = 8;

  std::vector<engine::Ref<engine::Object>> RootSpawnCustomer;
  std::vector<engine::Template> CustomerTemplate;
  std::vector<engine::Ref<engine::Object>> Root;  ///< The seats in use.
  std::vector<engine::Ref<engine::Animator>> anim;

  /// Each guest cheers in a way of its own.
  void PlayAnim();

  void onStart() override;
};

}  // namespace game
