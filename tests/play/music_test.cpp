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

class Music : public test::GameTest {};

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

}  // namespace
