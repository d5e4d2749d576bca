#pragma once

#include <vector>

#include "engine/assets/texture.hpp"
#include "engine/tween/tween.hpp"
#include "game/puzzle/slots.hpp"

namespace engine {
class AudioSource;
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;
struct Material;
namespace ui {
class FloatingText;
}
}  // namespace engine

namespace game {

class Pour;
class PourStream;
class WaveWater;

/// The properties of a tube's liquid material. Heights are in the units of the world, from the tube's foot.
namespace Liquid {

inline constexpr const char* kFill = "_FillAmount";
inline constexpr float kNoFill = -0.5f;
/// By the number of units, the height of a tube that is not full.
inline constexpr const char* kHeights[] = {"_ColorFill0", "_ColorFill1", "_ColorFill2", "_ColorFill3"};
/// The first is for the foot below the lowest slot.
inline constexpr const char* kBands[] = {"_ColorTexture0", "_ColorTexture1", "_ColorTexture2", "_ColorTexture3",
                                         "_ColorTexture4"};

}  // namespace Liquid

/// One tube of the board: its slots, the liquid that shows them and its share in the pours. Its origin is at its foot.
class Tube : public engine::Component {
 public:
  static constexpr float kLift = 0.65f;  ///< How far a selected tube stands above its place.
  static constexpr float kSecondsPerUnit = 0.5f;

  Slots tubeColors{};
  int idTube = 0;
  bool iscomplete = false;

  bool isPouring = false;     ///< Selected, or pouring out.
  bool isContain = false;     ///< Receiving.
  bool isMoving = false;      ///< On its way to or from a pour.
  bool iswaitPuring = false;  ///< Selected while it was flying back: it is lifted when it lands.
  bool isScale = false;
  int countFill = 0;     ///< The units that it holds, and those on their way to it.
  int countContain = 0;  ///< The pours that are coming into it.
  int fillSendCount = 0;

  float fillAmount = 3;  ///< The height of the liquid in a full tube.
  float lifeTime = 0.82f, lifeTime2 = 0.82f;
  float offset = 0, offset2 = 0;  ///< Brings its lip over the target's mouth. The second values are for small tubes.
  float originY = 0;

  int time = 100;  ///< The daily level's clock.
  float currentTime = 0;
  int currentPoint = 1000;

  // Wired by its template.
  engine::Ref<engine::Object> tube;
  engine::Ref<engine::SpriteRenderer> grassFill;
  engine::Ref<engine::BoxCollider> collider;
  engine::Ref<PourStream> fx;
  engine::Ref<engine::Object> FX_L, FX_R;
  engine::Ref<engine::Object> PissingFX;  ///< The splash.
  engine::Ref<engine::ParticleSystem> fxComplete, ParticleSystem;
  engine::Ref<engine::Object> CurrentTube, L, R, ThisTube;
  engine::Ref<engine::Object> MainTube, Character;
  engine::Ref<engine::AudioSource> AudioPouring;
  engine::Ref<WaveWater> wave;
  engine::Ref<engine::ui::FloatingText> pointText;
  engine::Tween shake;

  int GetLength() const { return filledLength(tubeColors); }
  int GetLastItem() const { return topColor(tubeColors); }
  /// The index of the highest filled slot, or 0.
  static int GetTopColor(const Slots& color);
  bool IsNone() const { return GetLength() == 0; }
  bool isFullData() const { return isSorted(tubeColors); }
  bool isBusy() const { return isPouring || isContain; }
  /// Whether a pour that it began has yet to reach its win test.
  bool hasPourUnderWay() const { return static_cast<bool>(pour_); }
  Run GetFillCount() const;
  /// Whether its top run may go into `tube1` as that stands now.
  bool CheckFill(const Tube& tube1) const;
  bool isWillFull() const { return countFill >= kSlotCount; }
  /// Whether its top run still fits once all pours on their way to `tube1` have arrived.
  bool willFit(const Tube& tube1) const;

  /// Promises its top run to `tube1`; `SendColor` keeps the promise.
  void simulationPur(Tube& tube1) const;
  void SendColor(Tube& tube1);
  void countColor4WillFill();

  /// Both mark a sorted tube complete. `isCom` tells whether it is, `CheckComplete` whether it has just become so.
  /// In the daily level its points join the daily total the first time that either finds it complete, if it
  /// `earnsPoints`.
  bool isCom();
  bool CheckComplete();
  void ShowFxComplete();
  /// Shows the daily points of a complete tube.
  void SetPointText(engine::Color color, int points);
  /// An undo has taken away a unit that completed it.
  void reopen();
  /// Complete, and by a pour: one that was sorted when the level began earns none.
  bool earnsPoints() const { return iscomplete && completedByPour_; }

  void Init(bool col);
  /// Lets the liquid follow the slots, in the time that `len` units take to pour.
  void UpdateTube(int len);
  /// The settings of a tube on a crowded board.
  void setUnitHeight(float height);
  /// The height of the liquid as it is shown now; 0 or less is none.
  float shownFill() const;
  engine::Material& liquid() const;
  /// The plain colour of the top unit of `selectTube`.
  static engine::Color Color(const Tube& selectTube);

  /// Gives it its place in the layout, to which it returns after every pour.
  void place(engine::Vec3 localPosition);
  engine::Vec3 home() const { return home_; }
  engine::Vec3 worldHome() const;
  void select();
  void unSelect();

  /// Flies to `target`, pours its top run and flies back. `stepTut` is the tutorial's step at this moment.
  void Pouring(Tube& target, int stepTut);
  void SplashWaterMove(float targetY, float duration);
  void SetFxDir(int dir, float z);
  void SetParentTube(int dir);
  void SetColorFXSplash(const Tube& selectTube);

  void TubeShaking();
  void shake1();
  void Stopshake();
  engine::Routine IEShakeNDance();
  void StopIEDance();
  void SetupCharacter();

  void onFrame() override;

 private:
  void standAt(float height);
  void showBands();
  float restingFill() const;
  engine::Tween tweenFill(float height, float seconds);
  /// Whether it has just become complete.
  bool markComplete();
  void countPoints();
  void seal();
  void celebrate();

  engine::Vec3 home_{0};
  int promised_ = 0;
  bool completedByPour_ = false, pointsCounted_ = false;
  engine::Ref<Pour> pour_;
  engine::Tween fillTween_, splashTween_, liftTween_;
  engine::TaskHandle dance_;
};

}  // namespace game
