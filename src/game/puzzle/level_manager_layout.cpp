/*
 * Lays out the tubes and shows the background that the player has chosen. A change of view or of
 * tube count goes through SettingBackGround, which switches on one of three roots, picks and
 * stores a picture by the player's level, and then sets the camera's height. TestPos asks
 * tubePlace where a tube belongs and has ScaleTube shrink it when the board is crowded. Views that
 * are not shown use the same choice of picture without storing it, so a later switch finds the
 * picture it expects.
 */
#include "engine/render/ahead.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/animator.hpp"
#include "game/puzzle/board_layout.hpp"
#include "game/puzzle/game_manager.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/tube.hpp"

namespace game {
namespace {

constexpr float kSmallScale = 0.9f, kSmallUnitHeight = 0.675f, kSmallLifeTime = 0.89f;
constexpr int kMostTubesInOneRow = 5;

/// Skins with a narrow neck must come closer to pour.
float smallTubeOffset(int skin) {
  switch (skin) {
    case 2: return 0.15f;
    case 5: return 0.1f;
    case 6:
    case 8: return 0;
    default: return -0.1f;
  }
}

// The picture follows the level, so whatever was stored before is overwritten here.
std::size_t pickPicture(const engine::Stored<int>& stored, BackgroundView view, std::size_t pictureCount) {
  stored.set(static_cast<int>(pictureAtLevel(view, pictureCount)));
  return stored();
}

// An index beyond the list switches every object off.
void showOnly(const std::vector<engine::Ref<engine::Object>>& objects, std::size_t chosen) {
  for (std::size_t index = 0; index < objects.size(); ++index) objects[index]->setActive(index == chosen);
}

}  // namespace

// At level 13 with four pictures, the 2D view gives 13 / 3 = 4 and 4 % 4 = 0, and the 2.5D view
// gives 13 / 5 = 2. The count divides, so it must be above zero; the clamp keeps the index from
// going negative.
std::size_t pictureAtLevel(BackgroundView view, std::size_t pictureCount) {
  const int levelsEach = view == kView25D ? 5 : 3;
  return static_cast<std::size_t>(std::max(PrefsUtils::Level1(), 0) / levelsEach % static_cast<int>(pictureCount));
}

void LevelManager::TestPos(Tube& tube, bool isAdd) {
  // With isAdd the count takes in the extra tube. Without it the level's data gives the count, so
  // the places do not depend on how many tubes exist yet.
  const auto place = tubePlace(tube.idTube, static_cast<int>(isAdd ? tubes.size() : leveData.data.size()), ortho);
  if (!place) return;
  if (place->small) ScaleTube(tube);
  if (place->spacing > 0) distanceTube = place->spacing;
  // The row counts twice: multiplied by distanceRows it is the height, and as it stands it is the
  // depth.
  tube.place({place->x, place->row * distanceRows, place->row});
}

void LevelManager::ScaleTube(Tube& tube) {
  const int skin = PrefsUtils::CurrentTubeId();
  const bool isCharacter = PrefsUtils::isCharacterSkin(skin);
  tube.object().localScale = engine::Vec3(kSmallScale);
  tube.lifeTime = isCharacter ? tube.lifeTime2 : kSmallLifeTime;
  tube.offset = isCharacter ? tube.offset2 : smallTubeOffset(skin);
  tube.setUnitHeight(kSmallUnitHeight);
}

void LevelManager::SettingBackGround(int tubeCount) {
  switch (PrefsUtils::BGSelected()) {
    case kView2D:
      BackGround2D();
      SettingBG2D();
      break;
    case kView25D:
      BackGround25D();
      SettingBG25D();
      break;
    // Any stored value other than 0 or 1 ends here, so an unknown one still gets a background.
    default:
      BackGround3D();
      SettingBG3D();
      break;
  }
  SettingCamera(tubeCount);
}

void LevelManager::BackGround2D() { showView(kView2D); }
void LevelManager::BackGround25D() { showView(kView25D); }
void LevelManager::BackGround3D() { showView(kView3D); }
// The view's number is the index into this list, so the order must match the enum.
void LevelManager::showView(BackgroundView view) { showOnly({BG2D, BG25D, BG3D}, view); }

void LevelManager::SettingBG2D() { showPicture(kView2D, pickPicture(PrefsUtils::BG2D, kView2D, sprBG2D.size())); }
void LevelManager::SettingBG25D() { showPicture(kView25D, pickPicture(PrefsUtils::BG25D, kView25D, sprBG25D.size())); }
void LevelManager::SettingBG3D() { showPicture(kView3D, pickPicture(PrefsUtils::BG3D, kView3D, ObjBG3D.size())); }

void LevelManager::showPicture(BackgroundView view, std::size_t chosen) {
  switch (view) {
    case kView2D:
      imageBG2D->sprite = sprBG2D.at(chosen);
      showOnly(lightsBG2D, chosen);
      break;
    case kView25D: showOnly(sprBG25D, chosen); break;
    case kView3D: showOnly(ObjBG3D, chosen); break;
  }
}

void LevelManager::prepareViewsNotShown(double seconds) {
  const std::pair<const engine::Ref<engine::Object>&, std::size_t> views[] = {
      {BG2D, sprBG2D.size()}, {BG25D, sprBG25D.size()}, {BG3D, ObjBG3D.size()}};
  for (int view = kView2D; view <= kView3D; ++view) {
    const auto& [root, pictures] = views[view];
    // The view on show keeps its picture, and a view with no pictures would make pictureAtLevel
    // divide by zero.
    if (!root || root->activeSelf() || pictures == 0) continue;
    showPicture(static_cast<BackgroundView>(view), pictureAtLevel(static_cast<BackgroundView>(view), pictures));
    engine::prepareToShow(*root, seconds);
  }
}

void LevelManager::SettingCamera(int tubeCount) {
  engine::Vec3& position = Camre2D->object().localPosition;
  // Only x is kept from the scene. Five tubes put the camera at height 2, six at height 5.
  position = PosCam2D = {position.x, tubeCount <= kMostTubesInOneRow ? 2 : 5, -10};
}

void LevelManager::SwitchView() { SettingBackGround(static_cast<int>(tubes.size())); }

void LevelManager::ShowQuest() {
  goalGroup->setActive(PrefsUtils::Mode() == kSingleUnitWithGoals);
  if (auto* animator = goalGroup->get<engine::Animator>()) animator->play(animator->defaultState);
  // takesTaps refuses while this flag is set, so the board opens for play here.
  GameManager::Instance->IsWait = false;
}

std::string_view viewEventName() {
  switch (PrefsUtils::BGSelected()) {
    case kView2D: return "20d";
    case kView25D: return "25d";
    case kView3D: return "30d";
    default: return {};
  }
}

}  // namespace game
