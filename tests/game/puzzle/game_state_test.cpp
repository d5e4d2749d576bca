/*
 * Checks the rules around stored progress and sound settings, reading the raw prefs keys next to
 * the typed accessors because the accessor names and the keys differ.
 */
#include "game/puzzle/prefs_utils.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "scenes/sound.hpp"
#include "support/world_test.hpp"

namespace game {
namespace {

using GameState = test::WorldTest;

TEST_F(GameState, EachLevelSetterAdvancesTheShownNumberOfTheActiveMode) {
  // Level1 writes the key "Level", while Level writes "Level2"; the active mode decides which
  // shown number goes up.
  PrefsUtils::Level1.set(400);
  EXPECT_EQ(prefs.getInt("Level"), 400);
  EXPECT_EQ(prefs.getInt("CurrentLevel"), 2);
  EXPECT_FALSE(prefs.has("CurrentLevel2"));

  PrefsUtils::checkmode.set(false);
  PrefsUtils::Level.set(150);
  EXPECT_EQ(prefs.getInt("Level2"), 150);
  // This second classic set moves the shown number from 2 to 3, and 3 then replaces the 151 in
  // "Level2".
  PrefsUtils::Level.set(151);
  EXPECT_EQ(prefs.getInt("CurrentLevel2"), 3);
  EXPECT_EQ(prefs.getInt("Level2"), 3) << "above 150 the classic mode takes its shown number";
  EXPECT_EQ(prefs.getInt("CurrentLevel"), 2);
}

TEST_F(GameState, AFlagIsTrueOnlyForOneAndSeedingKeepsWhatIsStored) {
  EXPECT_TRUE(PrefsUtils::IsLongChair());
  PrefsUtils::lastplayMode.set(2);
  EXPECT_FALSE(PrefsUtils::IsLongChair());

  prefs.setInt("Tube_1", 0);
  PrefsUtils::seedFirstItems();
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(prefs.getInt("Tube_1", -1), 0);
  EXPECT_EQ(prefs.getInt("Deco_1"), 1);
}

TEST_F(GameState, AnEffectAfterAnAdLeavesTheMusicMutedAndTheSettingSilencesAll) {
  scenes::MainScene scene;
  engine::build([&] { scenes::buildSound(scene); });
  frame();
  SoundManager& sound = *SoundManager::Instance;
  const auto volumes = [&] {
    return std::tuple(sound.audioSource->volume, sound.soundSource->volume, sound.pouring->volume);
  };
  EXPECT_TRUE(sound.audioSource->isPlaying());

  sound.StopAudio();
  // An unknown clip must not raise any volume, whereas a known one restores the two effect sources
  // and leaves the music at 0.
  sound.PlayOneShot("no such clip");
  EXPECT_EQ(volumes(), std::tuple(0, 0, 0));
  sound.PlayOneShot(Sfx::kApplause);
  EXPECT_EQ(volumes(), std::tuple(0, 1, 1));
  sound.PlayMusic();
  EXPECT_EQ(volumes(), std::tuple(1, 1, 1));

  PrefsUtils::SoundOn.set(false);
  sound.PlayMusic();
  sound.PlayOneShot(Sfx::kApplause);
  EXPECT_FALSE(sound.audioSource->isPlaying() || sound.soundSource->isPlaying());
  EXPECT_EQ(sound.pouring->volume, 0);
}

}  // namespace
}  // namespace game
