/*
 * Checks a running game's state against rules of two grades. checkAlways goes through require, so
 * the first broken rule ends it with an exception; the log, the gold and the audio ads are judged
 * even before a level manager exists, the skins, colour units and screens only once there is one.
 * passingFaults reads the controls' names once, tests its conditions on them and on the board, and
 * returns the text of each that holds, so that its caller can decide how long to put up with it.
 */
#include "soak/checks.hpp"

#include <set>

#include "engine/audio/audio.hpp"
#include "game/puzzle/level_manager.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "game/puzzle/tube.hpp"
#include "play/board_view.hpp"
#include "scenes/ads/audio_ad_spot.hpp"
#include "soak/way_on.hpp"

namespace test::soak {
namespace {

namespace PrefsUtils = game::PrefsUtils;

/// A control of each screen that the others must not show through.
constexpr std::string_view kScreenMarks[] = {"_newmode", "back_deco_view", "_ClaimLv1", "menuBtn",  "buttonBack",
                                             "BtnBack",  "btnBack",        "x3Button",  "BtnGetIt", "btnClaim"};

// Compares the whole list with a list of one, so no skin equipped, two equipped, or another than
// the current one all fail. With skins 1 and 4 equipped and 4 current, [1 4] is not [4].
void checkSkins(const platform::Preferences& prefs) {
  std::vector<int> equipped;
  for (int skin = 1; skin <= PrefsUtils::kSkinCount; ++skin) {
    if (prefs.getInt(PrefsUtils::skinKey(skin)) == PrefsUtils::kEquipped) equipped.push_back(skin);
  }
  require(equipped == std::vector{PrefsUtils::CurrentTubeId()}, "skin {} is in use, and the equipped ones are [{}]",
          PrefsUtils::CurrentTubeId(), fmt::join(equipped, " "));
}

void checkUnits(const game::LevelManager& board) {
  // Colours count from 1, hence the extra slot. Slot 0 is counted but not judged, and at() throws
  // on a number outside the array.
  std::array<int, game::kColorCount + 1> surplus{};
  for (const auto& tube : board.tubes) {
    for (const int color : tube->tubeColors) ++surplus.at(color);
  }
  // The level's own data is taken off again: four units of a colour there and three in the tubes
  // leave -1.
  for (const game::Data& tube : board.leveData.data) {
    for (const int color : tube._items) --surplus.at(color);
  }
  for (int color = 1; color <= game::kColorCount; ++color) {
    require(surplus[color] == 0, "colour {} has {:+} units", color, surplus[color]);
  }
}

void checkOneScreen(const Driver& driver) {
  std::vector<std::string> shown;
  for (const Driver::Control& control : driver.controls()) {
    // A mark that two controls bear is listed twice, and so counts as an overlap too.
    if (std::ranges::count(kScreenMarks, control.name) > 0) shown.push_back(control.name);
  }
  require(shown.size() <= 1, "screens overlap: {}", fmt::join(shown, " "));
}

/// The placeholder of an audio ad holds a jingle, which the game's mute does not silence, from its start to its end.
long audioAdsPlaying() {
  return std::ranges::count_if(engine::findAll<engine::AudioSource>(), &engine::AudioSource::ignoresMasterVolume);
}

/// While an audio ad plays, the spots that its icon follows lie on no control.
void checkAudioAdSpots(const Driver& driver) {
  if (audioAdsPlaying() == 0) return;
  for (const scenes::AudioAdSpot* spot : engine::findAll<scenes::AudioAdSpot>()) {
    const engine::Rect area = spot->object().widget()->screenRect();
    for (const Driver::Control& control : driver.controls()) {
      // Only the control's position is tested, not its extent, and it is converted before the
      // comparison with the icon's rectangle.
      require(!area.contains(fromTopLeft(control.position)), "the audio ad's icon lies on {}", control.name);
    }
  }
}

bool musicFollowsSwitch() {
  if (!game::SoundManager::Instance) return true;
  const engine::AudioSource& music = *game::SoundManager::Instance->audioSource;
  // The equality works both ways: silence with the switch on fails, and so does music with it off.
  return (music.isPlaying() && music.volume > 0) == PrefsUtils::SoundOn();
}

}  // namespace

void checkAlways(Scenario& game) {
  const std::vector<std::string> errors = game.log.lines(platform::LogLevel::Exception);
  require(errors.empty(), "an error was caught: {}", fmt::join(errors, "; "));
  require(PrefsUtils::Money() >= 0, "the gold is {}", PrefsUtils::Money());
  require(audioAdsPlaying() <= 1, "{} audio ads play at once", audioAdsPlaying());
  checkAudioAdSpots(game.driver());
  if (!game::LevelManager::Instance) return;
  checkSkins(game.prefs());
  checkUnits(*game::LevelManager::Instance);
  checkOneScreen(game.driver());
}

std::vector<std::string> passingFaults(Scenario& game) {
  const auto board = game::LevelManager::Instance;
  if (!board) return {};
  std::set<std::string> controls;
  for (const Driver::Control& control : game.driver().controls()) controls.insert(control.name);
  // A screen that shows nothing but this bar must still count as one with nothing to tap.
  controls.erase("moneyBar");
  const bool hasHud = controls.contains("menuBtn") || controls.contains("buttonSetting");
  const bool hasTubes = std::ranges::any_of(controls, [](auto& name) { return name.starts_with("Tube"); });

  // Every entry is worked out as the array is built, so each needs its own guards: the board is
  // asked whether it is sorted only while a HUD is up.
  const std::pair<const char*, bool> conditions[] = {
      {"the music is left muted", !musicFollowsSwitch() && !controls.contains("adClose")},
      {"there is nothing to tap", controls.empty()},
      {"the board takes no taps", hasHud && !board->takesTaps() && PrefsUtils::TutisShow()},
      {"the board has no HUD", hasTubes && !hasHud},
      {"the HUD is the other kind of level's",
       hasHud && controls.contains("buttonSetting") != PrefsUtils::IsPlayDailyLevel()},
      {"a sorted board is not won", hasHud && isBoardSorted() && !viewBoard().won},
  };
  std::vector<std::string> faults;
  for (const auto& [fault, holds] : conditions) {
    if (holds) faults.push_back(fault);
  }
  return faults;
}

}  // namespace test::soak
