#pragma once

#include "engine/scene/scenes.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace zuvizi::sdk {

/// The splash's bar. The main scene is loaded behind it from 20 % on and may come to life from 85 %; the splash ends as
/// soon as it has, wherever the bar is by then.
class SplashLoadingCtr : public engine::Component {
 public:
  static constexpr const char* kResource = "Popup/PopupSplashLoading";

  engine::Ref<engine::ui::Image> imgFill;
  engine::Ref<engine::ui::Label> txtFill;

  /// Starts the bar, which takes `time` seconds and at least two.
  void showLoading(float time, int isWaitCondition, float minwait);

  void onFrame() override;

 private:
  void slowDownForActivation();
  int showProgress();
  void endBar();
  void startSceneLoad();
  static engine::Routine loadNextScene(engine::Ref<SplashLoadingCtr> splash);
  void finish();

  float toTimeWait = 2;
  float timestep1 = 1.5f;  ///< When the bar's quick phase ends.
  float timeRun = 0;
  float kTime = 1;
  bool isFinishSplash = false, isLoadNext = false;
  std::shared_ptr<engine::SceneLoad> asyncLoadNext;
};

}  // namespace zuvizi::sdk
