#pragma once

#include <cstdint>

#include "engine/scene/component.hpp"

namespace engine {
class Animator;
}

namespace game {

/// A behaviour that fires the triggers of the animator among its children, if there is one.
class Avatar : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;

  void onCreate() override;

 protected:
  void fire(const char* trigger) const;
};

/// An avatar's gestures. Left alone, it fidgets three times a minute.
class Character : public Avatar {
 public:
  void OnHello() { fire("waving"); }
  void OnLongidle();
  void OnWin() { fire("victory"); }
  void OnCelebrate() { fire("celebrate"); }
  void OnLose() { fire("lose"); }
  void OnPhucVu() { fire("phucvu"); }
  /// Turns and walks off.
  void Out();

  void onFrame() override;

 private:
  std::int64_t lastFidgetSecond_ = -1;  ///< Of the local clock, in whole seconds.
};

class Customer : public Avatar {
 public:
  int id = 0;

  void OnWalking() { fire("walk"); }
  void OnSitDown() { fire("sitDown"); }
  void OnSitUp() { fire("sitUp"); }
  void OnDancing() { fire("dance"); }
  void OnTalking() { fire("sitTalk"); }
};

}  // namespace game
