/*
 * Runs the audio ads of two networks and checks who plays, when, and that the game's sound comes
 * back. A show passes the gates, takes the next network in the rotation and mutes the master
 * volume while its ad plays. The ads here are jingles that ignore that volume, so a test can tell
 * a playing ad from a muted game. launch must come first in each test, since it stores the
 * rotation before the managers are built.
 */
#include "engine/audio/audio.hpp"
#include "scenes/ads/inscene.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/inscene/ads_audio_manager.hpp"
#include "sdk/ads/inscene/audiomob_ad.hpp"
#include "support/world_test.hpp"

namespace {

using namespace zuvizi::sdk;
using test::AdsMode;
using testing::ElementsAre;

class AudioAds : public test::WorldTest {
 protected:
  // One interstitial already shown is enough for the gate on ads in a rectangle, which would
  // otherwise refuse them.
  AudioAds() { prefs.setInt("count_full_4_point", 1); }

  void launch(const char* rotation) {
    prefs.setString("cf_list_adaudio", rotation);
    restart();
    forgetCalls();
    addManagers();
    canvas_ = engine::ui::addCanvas(nullptr, "Canvas", 100);
    rect_ = engine::ui::add(canvas_->object(), "Rect", engine::ui::at({100, 200}, {80, 80}));
    frame();
  }

  static void addManagers() {
    engine::build([] {
      engine::Object& services = engine::Object::create("Services");
      services.add<AdsProcessCB>();
      scenes::addInSceneAds(services);
    });
  }

  void show() { AdAudioHelper::show(canvas_.get(), rect_.get()); }

  /// One letter for each network that was asked to play.
  std::string plays() {
    std::string letters;
    for (const test::Call& call : calls()) {
      // The letter is the first of the receiver's name, o for Odeeo and a for AudioMob. Each has a
      // method of its own for playing.
      if (call.method == "showAd" || call.method == "requestAndPlayAd") letters += call.to.front();
    }
    return letters;
  }

  static bool jingleIsHeard() {
    const auto* jingle = engine::findFirst<engine::AudioSource>();
    return jingle && jingle->isPlaying() && jingle->ignoresMasterVolume;
  }

  /// Each placeholder has its jingle from its start to its end, even once the jingle has been played.
  static auto adsPlaying() {
    return std::ranges::count_if(engine::findAll<engine::AudioSource>(), &engine::AudioSource::ignoresMasterVolume);
  }

  void startTimer() {
    spawn<AdsAudioManager>([this](AdsAudioManager& timer) {
      timer.canvas = canvas_;
      timer.audioAdRect = rect_;
    });
  }

  engine::Ref<engine::ui::Canvas> canvas_;
  engine::Ref<engine::ui::Widget> rect_;
};

TEST_F(AudioAds, TheNetworksRotateAndAudiomobPassesOnceItHasHadItsPlays) {
  prefs.setInt("cf_adaudio_deltatime", 0);
  prefs.setInt("cf_count_show_aodiomob", 2);
  launch("0,1,0");
  for (int turn = 0; turn < 9; ++turn) {
    show();
    run(4);
  }
  // The rotation gives o, a, o twice. In the third round AudioMob has had its two plays and is
  // passed over, so Odeeo fills all three turns.
  EXPECT_EQ(plays(), "oaooaoooo");

  // With only the used-up network in the list there is nobody to pass to, and the result is null.
  AdAudioHelper::Instance->initListAdAu("1,1");
  EXPECT_EQ(AdAudioHelper::Instance->getAd(), nullptr);
}

TEST_F(AudioAds, TheGatesAreTheSwitchAndTheInterstitialsShown) {
  struct Case {
    int enabled, fulls;
    bool atOffset, plays;
  };
  // An ad in a rectangle needs one interstitial shown before it. One placed by offset needs more:
  // three are too few and four are enough.
  for (const Case& c : {Case{1, 0, false, false}, Case{1, 1, false, true}, Case{0, 1, false, false},
                        Case{1, 3, true, false}, Case{1, 4, true, true}}) {
    prefs.setInt("cf_adaudio_enable", 1);
    launch("0");
    // Changed after the launch, so the case with 0 proves that the switch is read when an ad is
    // asked for and not just at the start.
    prefs.setInt("cf_adaudio_enable", c.enabled);
    prefs.setInt("count_full_4_point", c.fulls);
    c.atOffset ? AdAudioHelper::show(0, 0, 80) : show();
    run(0.5);
    EXPECT_EQ(jingleIsHeard(), c.plays) << c.enabled << c.fulls << c.atOffset;
  }
}

TEST_F(AudioAds, TheTimerAsksEveryNinetySecondsAndTheRestCountsFromTheEnd) {
  launch("1");
  startTimer();
  run(200);
  const auto requests = calls("audiomob", "requestAndPlayAd");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NEAR(requests[0].t, 10, 0.1);
  // The timer has turns at 10, 100 and 190 seconds. The one at 100 falls within the rest, which is
  // counted from the end of the first ad, so only two requests are made.
  EXPECT_NEAR(requests[1].t, 190, 0.1);
}

TEST_F(AudioAds, AnAdThatArrivesAfterItsTurnWaitsWhileAnotherPlaysAndPlaysAtItsNextTurn) {
  launch("0,1,0");
  startTimer();
  // Odeeo's turn at 10 seconds comes while the game is offline, so its ad can arrive only after
  // 80, when the turn has gone by.
  setOnline(false);
  run(80);
  setOnline(true);
  // AudioMob plays at 100, and at 190 the rest is still on. Odeeo's waiting ad must not start by
  // itself over the other or during the rest.
  EXPECT_FALSE(runUntil([] { return adsPlaying() > 1; }, 240)) << "at " << clock().steadySeconds();
  EXPECT_EQ(plays(), "ao");
  const auto odeeo = calls("odeeo", "showAd");
  ASSERT_EQ(odeeo.size(), 1u);
  EXPECT_NEAR(odeeo[0].t, 280, 0.5) << "the turn after AudioMob's, once its rest has passed";
}

TEST_F(AudioAds, NoAdStartsWhileAnotherPlaysEvenWithNoRestBetween) {
  prefs.setInt("cf_adaudio_deltatime", 0);
  launch("1,0");
  show();
  ASSERT_TRUE(runUntil(jingleIsHeard, 1));
  // The rest is zero here, so only the ad that is playing can hold this one back.
  show();
  run(0.5);
  EXPECT_EQ(plays(), "a");
  run(3);
  show();
  EXPECT_TRUE(runUntil(jingleIsHeard, 1));
  EXPECT_EQ(plays(), "ao");
}

TEST_F(AudioAds, TheSoundAlwaysReturns) {
  // Each entry interrupts a playing ad in another way. Whatever is frozen, hidden or destroyed,
  // the master volume must be back at 1 within three seconds, or the game would stay silent.
  const std::pair<const char*, std::function<void()>> disturbances[] = {
      {"none", [] {}},
      {"hidden", AdAudioHelper::hide},
      {"closed", AdAudioHelper::close},
      {"game frozen", [] { engine::Time::setScale(0); }},
      {"network destroyed", [] { engine::findFirst<AudiomobAd>()->object().destroy(); }},
      {"manager destroyed", [] { AdAudioHelper::Instance->object().destroy(); }},
      {"second manager", addManagers},
  };
  for (const auto& [name, disturb] : disturbances) {
    launch("1");
    show();
    run(1);
    EXPECT_EQ(engine::masterVolume(), 0) << name;
    EXPECT_TRUE(jingleIsHeard()) << name;
    disturb();
    run(3);
    EXPECT_EQ(engine::masterVolume(), 1) << name;
  }
}

TEST_F(AudioAds, AFailureLeavesTheSoundOnAndTheNetworkReadyForTheNextAd) {
  prefs.setInt("cf_adaudio_deltatime", 0);
  for (const char* network : {"0", "1"}) {
    for (const AdsMode mode : {AdsMode::NoFill, AdsMode::Refuse, AdsMode::ShowFail}) {
      SCOPED_TRACE(fmt::format("network {}, mode {}", network, static_cast<int>(mode)));
      // The rotation holds one network, so the ad that plays after the failure must come from the
      // same one that failed.
      launch(network);
      setAds(mode);
      show();
      EXPECT_FALSE(runUntil(jingleIsHeard, 1));
      EXPECT_EQ(engine::masterVolume(), 1);

      setAds(AdsMode::Fill);
      show();
      EXPECT_TRUE(runUntil(jingleIsHeard, 31));
    }
  }
}

TEST_F(AudioAds, OdeeoPlaysEachAdOnceAndStartsAfreshAfterAClose) {
  prefs.setInt("cf_adaudio_deltatime", 0);
  launch("0");
  show();
  EXPECT_EQ(plays(), "") << "the first show only creates the unit";
  run(4);
  show();
  show();
  // The first ad starts by itself during the four seconds. The two shows after it add only one
  // play, since an ad is used up once it has played.
  EXPECT_EQ(plays(), "oo");

  AdAudioHelper::close();
  forgetCalls();
  show();
  run(4);
  // Closing drops the unit, so the next show has to create a new one before it can play.
  EXPECT_EQ(calls("odeeo", "createAudioIconAd").size(), 1u);
  EXPECT_EQ(plays(), "o");
}

TEST_F(AudioAds, ConsentIsStoredAndWaitsForOdeeoToBeReady) {
  const auto answer = [](const char* text) { GameAdsHelperBridge::CBRequestGDPR()(1, text); };
  launch("0");
  answer("earliest");
  answer("early!");
  // Five characters are too few to be stored, so the six of "early!" stay. They had replaced the
  // first answer.
  answer("short");
  EXPECT_EQ(prefs.getString("mem_iab_tcv2"), "early!");
  run(1);
  answer("later on");

  std::vector<std::string> handed;
  for (const test::Call& call : calls("odeeo", "setPrivacyString")) handed.push_back(call.args[0]);
  // Only the latest stored answer is handed over once Odeeo is ready, and later answers go to it
  // directly.
  EXPECT_THAT(handed, ElementsAre("early!", "later on"));
}

}  // namespace
