#include <cmath>
#include <fstream>

#include "game/house/dancer_controller.hpp"
#include "game/puzzle/sound_manager.hpp"
#include "play/club_visit.hpp"
#include "play/game_test.hpp"

namespace {

using engine::AudioSource;

/// The samples of a mono 16-bit file as the synthesiser writes it, with its header of 44 bytes.
std::vector<double> samplesOf(const std::filesystem::path& file) {
  constexpr std::streamoff kHeaderSize = 44;
  std::ifstream in(file, std::ios::binary);
  in.seekg(kHeaderSize);
  std::vector<double> samples;
  for (int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);)
    samples.push_back(sample / 32768.0);
  return samples;
}

/// The step from the last sample to the first, against the steps between neighbours: a seam that jumps further than
/// nearly all of them is heard as a click each time round.
void expectSeamless(const AudioSource& source) {
  const std::vector<double> samples = samplesOf(source.clip->file);
  ASSERT_GT(samples.size(), 2u) << source.clip->name;
  std::vector<double> steps;
  for (size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
  std::ranges::nth_element(steps, steps.begin() + std::ssize(steps) * 99 / 100);
  EXPECT_LE(std::abs(samples.front() - samples.back()), steps[steps.size() * 99 / 100]) << source.clip->name;
}

class Music : public test::GameTest {
 protected:
  /// A frame that the host took `seconds` over, as after a load or a stall, of which the world counts only a part.
  void longFrame(double seconds) {
    sandbox().clock.advance(seconds - 1.0 / test::kFramesPerSecond);
    sandbox().prepareFrame();
    sandbox().runtime.frame(float(seconds));
  }
};

// The dance music joins the game's tune, and both go on looping. They keep one beat, and the
// same distance between their bars through every turn of either loop, only when the tune's loop and the dance are each
// a whole number of the club's loops.
TEST_F(Music, TheDanceKeepsTheBeatOfTheGamesTuneAndBothLoopWithoutAClick) {
  test::prepareClubMember(*this, 0);
  boot();
  test::walkToClub(*this);
  const AudioSource& tune = *game::SoundManager::Instance->audioSource;
  const game::DancerController& dancers = *game::DancerController::Instance;
  const AudioSource& dance = *dancers.DancingMusic;
  ASSERT_TRUE(tune.loop && dance.loop);

  const double loops = tune.clip->length / dance.clip->length;
  EXPECT_NEAR(loops, std::round(loops), 1e-3) << tune.clip->length << " s against " << dance.clip->length << " s";
  const double dances = dancers.danceTime * dancers.loopCount / dance.clip->length;
  EXPECT_NEAR(dances, std::round(dances), 1e-3);
  for (const AudioSource* source : {&tune, &dance}) expectSeamless(*source);

  // However far the tune has got, a dance joins it at the same point of their shared bars.
  for (const double wait : {1.3, 11.6}) {
    run(wait);
    game::DancerController::Instance->Dancing();
    ASSERT_TRUE(tune.playedSeconds() && dance.playedSeconds());
    const double bars = std::fmod(*tune.playedSeconds(), dance.clip->length);
    EXPECT_GT(bars, 0.1);
    EXPECT_NEAR(*dance.playedSeconds(), bars, 1e-6);
  }
}

// The reward of the club's free tip starts the dance, and the ad's close then starts the game's tune again from
// its beginning: the dance joins it there. Without a sound card the mixer plays on the host's steady clock, so both
// pieces move on by the steady time, also over a long frame, and a dance that starts after one joins the tune where it
// is heard.
TEST_F(Music, AfterTheTipsAdTheDanceKeepsInStepWithTheTuneWhereTheMixerHasPlayedIt) {
  test::prepareClubMember(*this, 0);
  boot();
  test::walkToClub(*this);
  const AudioSource& tune = *game::SoundManager::Instance->audioSource;
  game::DancerController& dancers = *game::DancerController::Instance;
  const AudioSource& dance = *dancers.DancingMusic;
  const double bar = dance.clip->length;

  tap("BtnAds");
  waitFor("adClose");
  run(5.3);
  tap("adClose");
  // A second card may follow the first.
  ASSERT_TRUE(runUntil(
      [&] {
        if (has("adClose")) tap("adClose");
        return tune.volume == 1;
      },
      5))
      << "the music comes back with the ad's close";
  ASSERT_TRUE(tune.playedSeconds() && dance.isPlaying());
  EXPECT_LT(*tune.playedSeconds(), 0.05) << "the tune begins again";
  const double heardAt = sandbox().clock.steadySeconds(), tuneAt = *tune.playedSeconds();

  const auto expectInStep = [&](const char* when) {
    const double played = tuneAt + sandbox().clock.steadySeconds() - heardAt;
    ASSERT_TRUE(tune.playedSeconds() && dance.playedSeconds()) << when;
    EXPECT_NEAR(*tune.playedSeconds(), played, 1e-6) << when;
    EXPECT_NEAR(std::fmod(*dance.playedSeconds(), bar), std::fmod(played, bar), 1e-6) << when;
  };
  expectInStep("at the close");
  run(1.3);
  longFrame(0.6);
  run(0.5);
  expectInStep("after a long frame");

  run(16.25);
  ASSERT_FALSE(dance.isPlaying());
  longFrame(0.9);
  dancers.Dancing();
  run(0.2);
  expectInStep("a dance begun after a long frame");
}

}  // namespace
