#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/puzzle/level_data.hpp"
#include "game/puzzle/level_plan.hpp"

namespace engine {
class Camera;
class SpriteRenderer;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class DailyLevel;
class Tube;

/// The stored choice of background.
enum BackgroundView { kView2D = 0, kView25D = 1, kView3D = 2 };

/// Which of a view's pictures goes with the player's level: they take turns, each for a few levels.
std::size_t pictureAtLevel(BackgroundView view, std::size_t pictureCount);

/// The board. It also runs in the room: what it shows hangs below a root that the room switches on and off.
class LevelManager : public engine::Component {
 public:
  static inline engine::Ref<LevelManager> Instance;

  static constexpr int kUndoAllowance = 5;

  enum class TubeStatus { Idle, Pouring, Contain };

  // The level that is being played.
  LevelData leveData, LevelData1;
  std::vector<engine::Ref<Tube>> tubes, requireTubes;
  /// The tubes that held liquid as the level was built. The win asks instead that every tube be sorted or empty.
  int TubeRequireCount = 0;
  engine::Ref<Tube> selectTube;         ///< The source of the coming pour, or of the last one.
  engine::Ref<Tube> currentSelectTube;  ///< Set while a selection waits for its second tap.
  int stepTut = 0;
  int StepCount = 0;
  bool isAddTube = false;
  bool isLevelBonus = false;
  int tubeLevelBonus = 0, tubeDaily = 0;  ///< Indexes into `bonusSkinTemplates`.
  std::vector<engine::Template> tubesBonusLooked;
  bool IsStartPlay = false;  ///< The daily level's clocks are running.
  int PointThisLevel = 0;
  std::int64_t tclickBack = 0;
  bool iswatch = false;
  bool st = false;  ///< The ad for more undos is showing.

  // Settings.
  RemoteLevelConfig remoteLevelConfig;
  int EndBonus = 3;
  int backStep = kUndoAllowance;
  int moveBase = 200;
  float distanceTube = 1.5f, distanceRows = 5, ortho = 9;
  engine::Vec3 PosCam2D{0};
  engine::LayerMask layerMask = engine::kAllLayers;
  bool testLevelPass = false;  ///< Runs the solver on the board in the next frame.

  // Wired by the board's scene.
  std::vector<engine::TexturePtr> TubeTexture;
  std::vector<engine::Template> skinTemplates, bonusSkinTemplates;
  engine::Template defaultTemplate, bonusTemplate, goalTemplate;
  engine::Ref<engine::Object> TubeInLevel, tubeGroup, goalGroup, tutTap;
  engine::Ref<engine::Camera> Camre2D;
  engine::Ref<engine::Object> BG2D, BG25D, BG3D;
  engine::Ref<engine::SpriteRenderer> imageBG2D;
  std::vector<engine::SpritePtr> sprBG2D;
  /// For each of `sprBG2D`, what hangs over it on hooks of its own: shown with it.
  std::vector<engine::Ref<engine::Object>> lightsBG2D;
  std::vector<engine::Ref<engine::Object>> sprBG25D, ObjBG3D;

  // Wired by the screens and the daily level.
  engine::Ref<engine::ui::Label> stepBack;
  engine::Ref<engine::Object> WatchAds5Step;  ///< The offer of more undos.
  engine::Ref<DailyLevel> dailyLevel;

  // Building a level.
  /// `isRestart` only keeps the play event from being logged.
  void LoadLevel(int lvID, bool isRestart);
  void LoadAds();
  int GetTubeLevelBonus();
  engine::Color plainColor(int color) const;

  // Where levels come from.
  void LoadLevelData(int lvID);
  void LoadLevelIE(int lvID);
  void LoadLevelSN(int lvID);
  void LoadLevelPreVersion(int lvID);
  void LoadLevelInFile(int lvID, int type, std::string_view ins);
  std::vector<int> GetListLevelIEShuffle(int lvID) const;
  static int GetDifficultyConfig(int level);
  /// Tools that write the levels from `lv1` up to `lv2`, which is left out, into the data folder.
  void RenLevel(int lv1, int lv2, int idCase);
  void RenLevelNew(int lv1, int lv2, int ColorCount);

  // Layout and backgrounds.
  void TestPos(Tube& tube, bool isAdd);
  void ScaleTube(Tube& tube);
  void SettingBackGround(int tubeCount);
  void BackGround2D();
  void BackGround25D();
  void BackGround3D();
  void SettingBG2D();
  void SettingBG25D();
  void SettingBG3D();
  void SettingCamera(int tubeCount);
  void SwitchView();
  /// Has each view that is not shown hold the picture that it would show at the player's level, and announces it for
  /// `seconds`, so that the view that the player picks next is sharp from its first frame. Nothing is stored.
  void prepareViewsNotShown(double seconds);
  void ShowQuest();

  // Taps.
  bool takesTaps() const;
  Tube* tubeAt(engine::Vec2 pixel) const;
  /// What a finger on this tube does.
  void tap(Tube& tube);
  static void SetStatusTube(Tube& t, TubeStatus s);
  void onTubefinishMove();
  /// Whether the hand leads the player through this level.
  static bool isScripted();
  /// Whether the script still has a tube to show: it has not ended, nor been left.
  bool handLeads() const;
  /// Moves the hand on after a pour that began at this step.
  void Tutorial2(int step);
  /// Whether any tube is selected, pouring or receiving.
  bool anyTubeBusy() const;

  // Undo and the extra tube.
  void CacheAllTube(int id, int step, const Tube& tub);
  void AddedTube(bool withExtraTube, int step);
  void setStep();
  void ClickBackStep();
  void BackStep();
  void SameStep();
  void watchAdsAdd5Step();
  void ClickAddTube();
  void AddTube();
  void NewAddTube();

  // The win.
  void CheckWin2(Tube& tub);
  /// Every control that leaves the board or builds it anew goes through here, so that a board that the player has
  /// sorted is never thrown away: `leave` runs once the pours on their way have reached their win test, and is dropped
  /// if they end the run, whose screens then take over, or if a screen has opened over the board meanwhile. The board
  /// takes no taps while it waits. A later call takes the place of one that still waits, and a new level drops it.
  void leaveBoard(engine::Action leave);
  void AddPoints();
  /// Whether complete tubes turn into dancers: on a bonus level, or with a character skin.
  bool hasDancers() const;
  void Dancing();
  void StopIEBreakAndDance();
  void LevelBonus();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void decideBonus(int lvID);
  void clearBoard();
  void buildGoals();
  Tube& createTube(const Slots& slots);
  void placeHand();
  void refreshPlan();
  void writeLevelFile(int level, LevelData record, std::string_view logPrefix);
  void useLevel(LevelData level);
  void showView(BackgroundView view);
  /// Within its view, which may be hidden.
  void showPicture(BackgroundView view, std::size_t chosen);

  void testBoard();
  void firstTap(Tube& tube);
  void secondTap(Tube& target);
  void pickUp(Tube& tube);
  void dropSelection();
  void refuse();
  bool scriptAllowsFirstTap(const Tube& tube) const;
  bool scriptAllowsSecondTap(const Tube& target) const;
  /// After a pick: the script takes its step, and the hand shows the way on.
  void moveHandOn(const Tube& picked);
  /// Points at the tube that the script wants at this step, or leaves the script when that tube cannot play its part.
  void showStep();
  void leaveScript();
  void pointAt(int tubeId);

  void undo();
  void reopen(Tube& tube);
  void setUndosLeft(int count);

  bool allTubesSorted();
  /// Whether a pour has yet to reach its win test.
  bool poursUnderWay() const;
  /// The level is won, or the daily run has ended.
  bool runIsOver() const;
  void leaveOnceSettled();
  engine::Routine IEShowWinBonus();
  engine::Routine IEBreakAndDance();

  RemoteLevelConfig builtInPlan_;
  bool dailyRunEnded_ = false, heldByHint_ = false;
  engine::Action leaving_;  ///< Waits for the pours on their way.
  engine::TaskHandle adPreload_, winBonus_, breakAndDance_;
};

/// The name that analytics events give the stored view; empty for one that is unknown.
std::string_view viewEventName();

}  // namespace game
