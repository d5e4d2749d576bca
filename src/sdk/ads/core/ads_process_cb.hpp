#pragma once

#include "engine/scene/component.hpp"

namespace zuvizi::sdk {

/// The services' main-thread queue and their simple timer. Delays are seconds of the host's steady clock, which runs on
/// while the game is paused and does not move when the device's clock is set. Due actions run in the order in which
/// they were added, and one added during a pass with no delay runs in that same pass. The queue belongs to the world:
/// it waits while there is no component to run it.
class AdsProcessCB : public engine::Component {
 public:
  /// Throws when there is none.
  static AdsProcessCB& Instance();
  static bool Exists();
  /// `Enqueue` for callbacks on other threads, which must not throw: with no component the action is logged and
  /// dropped.
  static void Post(engine::Action action, float delaySeconds = 0);

  /// Safe from any thread, as are the three above.
  void Enqueue(engine::Action action, float delaySeconds = 0);

  void onCreate() override;
  void onFrame() override;
};

}  // namespace zuvizi::sdk
