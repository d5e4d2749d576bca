#pragma once

#include <string>
#include <vector>

#include "engine/assets/texture.hpp"
#include "engine/event.hpp"
#include "engine/scene/object.hpp"
#include "sdk/shell/media_source_type.hpp"
#include "sdk/shell/promo/more_game_ob.hpp"

namespace zuvizi::sdk {

enum class LevelPassStatus;
enum class TypeDif;
class PopupNoConnectionCtr;
class PopupRateCtl;
class SplashLoadingCtr;
class UpdateGameController;

using TakeScreenShootCallback = engine::Callback<engine::TexturePtr>;

/// The app shell. It counts sessions and play time, runs the splash and the first app-open ad, keeps the app-open ad
/// away after a tap on an ad, and owns the wait overlay and the services' popups. It outlives every change of scene.
class SDKManager : public engine::Component {
 public:
  static inline engine::Ref<SDKManager> Instance;

  /// Raised when the splash ends.
  static engine::Event<>& CBFinishloadDing();
  /// Raised with 0 when the language and age step ends.
  static engine::Event<int>& CBFinishShowLanAge();
  /// Told true when an app-open ad stops the game, and false when it goes on.
  engine::Callback<bool> CBPauseGame;

  // Set by the scene.
  int IndexSceneLoading = 1;      ///< Above 0: the splash loads the main scene.
  int flagShowSplashLoading = 1;  ///< 1: our splash. 0: none. Else the game calls `onSplashFinishLoding` itself.
  bool isDisableLog = false;
  engine::Ref<engine::Object> canvasUpdate, CanvasLoading;
  engine::Ref<engine::Object> PopupShowFirstAds;  ///< The wait overlay; its second child is the waiting indicator.
  enum class Font { Bold, Regular };
  Font fontReplace = Font::Bold;  ///< With the factor below, for the labels that ask for a change of font.
  float fontSize = 1;

  // The session.
  int counSessionGame = 0;    ///< 1 at the first start after the install.
  bool flagNewDay = false;    ///< This is the first session of its calendar day.
  int totalTimePlayGame = 0;  ///< Seconds inside levels, over all sessions.
  std::string mediaName = "UnKnown";
  MediaSourceType mediaType = MediaSourceType::UnKnown;
  std::string mediaCampain;
  int timeWhenGetOnline = -1, timeOnline = -1;

  // Levels.
  int statusCheckFollowPlay = 0;  ///< 1 while a level runs.
  float duarationPlayLv = 0;
  void onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where, const std::string& mode, TypeDif type);
  void onEndGame(LevelPassStatus stateEnd, const std::string& where);

  // The splash and the first app-open ad.
  bool isAllowShowFirstOpen = true;
  void onSplashFinishLoding(bool isSetAllowShowFirstOpen);
  void checShowFirst();
  /// One attempt. True when an interstitial is on screen and the game stands still.
  bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
  /// The plug-in has shown its own first ad, so the shell tries no more.
  void onFirstAdShow();
  bool isShowSplash() const;

  // Around full-screen ads.
  int flagTimeScale = 0;       ///< Above 0 while an ad holds the game still; counts the frames of that.
  int isShowWaitShowfull = 0;  ///< Frames until the wait overlay hides itself.
  /// Stops game time under an app-open ad, and tells `CBPauseGame`.
  void pauseForAd();
  void resumeAfterAd();
  void showWait4ShowFull();
  /// The overlay as a plain blocker, with no end of its own.
  void showWaitCommon();
  void closeWaitShowFull();
  /// Keeps the app-open ad from greeting a player who comes back from an ad's link.
  void onClickAd();

  // Popups.
  void onCloseLangAge(int flag);
  /// False, with the no-connection popup, when the device is offline and the player is past the early game.
  bool checkConnection(const std::string& title, const std::string& msg);
  void showPopupNotConnection(const std::string& title, const std::string& msg);
  /// False once the prompt has been answered.
  bool showRate();
  bool isShowRate(int level) const;
  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                  const std::string& des);
  /// Makes the popup of this resource path on the canvas of the wait overlay, beneath that overlay.
  engine::Object& createPopup(std::string_view path);

  // Consent.
  void checkShowCMP();
  void ShowCMPiOS();

  // The more-games list.
  std::vector<MoreGameOb> listMoreGame;
  void loadMoreGame();
  void downMoreGame();
  void saveMoreGame();

  /// Hands `cb` the screen as it is next drawn.
  void Screenshot(TakeScreenShootCallback cb);
  void OnLowMemory();
  /// The display sets the pace, so there is nothing to change.
  void changeFrameRate() {}

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onPause(bool paused) override;
  void onDestroy() override { messages_.reset(); }

 private:
  void countSession();
  void startSplash();
  void decideOnFirstOpenWait();
  void waitForFirstOpenAd();
  void checkForInterstitial(int type, bool waitIsOver);
  void checkForPluginAd(int type, bool waitIsOver);
  bool endWaitAndShow(std::string_view step);
  void holdBeforeFirstOpenAd();
  void releaseStuckAd();
  /// Takes the overlay away and lets game time run.
  void releaseGame();
  static bool isGameRunning();
  void allowOpenAds(bool allowed);
  void guardAdClickAcrossPause(bool paused);
  engine::Routine logLogin();
  engine::Routine scheduleNotifications();
  void logRetention();

  engine::Ref<SplashLoadingCtr> splashLoadingCtr;
  engine::Ref<PopupNoConnectionCtr> PopupLoseConnection;
  engine::Ref<PopupRateCtl> ratePopControl;
  engine::Ref<UpdateGameController> updateGameController;
  TakeScreenShootCallback _cb;
  std::shared_ptr<void> messages_;

  float tcheckFirstShow = 0, tpreCheck = -1;
  bool isAdsShowFirsted = true;  ///< Until the plug-in has shown its first ad.
  int stateShowFirstAds = 0;     ///< 1 while the overlay is held before the interstitial.
  float timeCount4ShowFirstAds = 0;

  bool isLogRetenrion = false;
  bool isClickAd = false;
  int statusClickAd = 0;  ///< 1 from a tap on an ad until the game leaves the foreground.
};

}  // namespace zuvizi::sdk
