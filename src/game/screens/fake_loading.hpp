#pragma once

#include "engine/ui/image.hpp"

namespace game {

/// The short wait between a button and the change of screen that it asks for. It blocks the board, and leaves it to
/// the action at its end to lift the block.
class FakeLoading : public engine::Component {
 public:
  float Wait = 5;
  engine::Ref<engine::ui::Image> Bar;
  bool isPlaying = false;
  float begin = 0;
  engine::Action afterLoadingCallback;

  FakeLoading& SetAfterLoadingCallback(engine::Action callback);
  FakeLoading& SetWaitTime(float waitTime);
  /// While it runs, starts it over.
  void Show();

  void onFrame() override;

 private:
  void showProgress();
  void OnLoadingComplete();
};

}  // namespace game
