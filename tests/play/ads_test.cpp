// The game's ads, worked by taps, however the networks behave.
#include <fmt/format.h>

#include "play/game_test.hpp"
#include "play/puzzle_player.hpp"

namespace test {
namespace {

using testing::Contains;

constexpr int kLevel = 7;

struct Network {
  const char* name;
  AdsMode mode;
  bool secondAd = false;
  bool watched = false;  ///< To its end.

  // How many cards must be closed for one offer: WatchedWithSecondAd gives 2, Skipped gives 1, and
  // each mode other than Fill gives 0, even with a second ad.
  int cards() const { return mode == AdsMode::Fill ? 1 + secondAd : 0; }
};

// The suite is instantiated with PrintToStringParamName, so this text becomes part of each test's
// name and must be letters, digits or underscores, and unique.
void PrintTo(const Network& network, std::ostream* out) { *out << network.name; }

constexpr Network kNetworks[] = {
    {"Watched", AdsMode::Fill, false, true},
    {"WatchedWithSecondAd", AdsMode::Fill, true, true},
    {"Skipped", AdsMode::Fill},
    {"SkippedWithSecondAd", AdsMode::Fill, true},
    {"NoFill", AdsMode::NoFill, true},
    {"Refused", AdsMode::Refuse},
    {"BothRefused", AdsMode::Refuse, true},
    {"Failed", AdsMode::ShowFail},
    {"BothFailed", AdsMode::ShowFail, true},
};

class Ads : public GameTest, public testing::WithParamInterface<Network> {
 protected:
  // Brings the game to a running level with this network's behaviour. The preferences are set
  // before start(), and the network's mode before boot(). The calls made on the way are forgotten
  // at the end, so that tests see their own.
  void SetUp() override {
    prepareLevel(*this, kLevel);
    for (const char* key : {"IsShowRate", "cf_open_ad_showat"}) setPref(key, 0);
    if (!GetParam().secondAd) setPref("cf_full2TypeShow", 0);
    start();
    setAds(GetParam().mode);
    boot();
    clock().jump(60);  // Past the spacing of the ad that follows the age popup.
    enterLevel(*this);
    run(3);
    forgetCalls();
  }

  /// Closes every card that comes, at once or after its countdown, each in silence. An offer with a retry has the
  /// ad-failed panel open, and the retry stored, exactly when its ad failed to show; the panel is then declined.
  void sitThroughAds(std::string_view retry) {
    int cards = 0;
    // Three seconds without a new card end the loop, which also covers the networks that show
    // none. A wait of 3.5 seconds counts as watching an ad to its end, and 0.3 as skipping it.
    while (runUntil([this] { return has("adClose"); }, 3)) {
      EXPECT_EQ(driver().takeStats().music, 0) << "card " << cards;
      run(GetParam().watched ? 3.5 : 0.3);
      tap("adClose");
      ++cards;
    }
    EXPECT_EQ(cards, GetParam().cards());
    const bool failed = GetParam().mode == AdsMode::ShowFail && !retry.empty();
    EXPECT_EQ(has("btnTryAgain"), failed);
    // For "ClickAddTube" under Failed, the preference holds that name; with a network that fills,
    // or without a retry, it reads "0".
    EXPECT_EQ(prefs().getString("TryAgain", "0"), failed ? retry : "0");
    if (has("btnTryAgain")) tap("btnClose");
  }

  void takeOffer(std::string_view button, std::string_view retry = {}) {
    waitAndTap(button);
    sitThroughAds(retry);
  }

  /// The music plays, and a pour can be made and taken back.
  void expectPlayable() {
    waitFor("restartBtn", 5);
    run(2);
    EXPECT_GT(driver().takeStats().music, 0);

    // Two undos in stock make the button take the pour back instead of offering an ad. This
    // overwrites the count, so a test that checks "BackStep" has to do so before it calls this
    // method.
    setPref("BackStep", 2);
    const auto before = shownTubes();
    const auto isEmpty = [](const game::Slots& slots) { return slots == game::Slots{}; };
    // Pours the first tube that holds something into the first empty one, so the level needs one
    // of each.
    pour(*this, std::ranges::find_if_not(before, isEmpty) - before.begin(),
         std::ranges::find_if(before, isEmpty) - before.begin());
    ASSERT_NE(shownTubes(), before);
    tap("btn_BackStep");
    run(0.5);
    EXPECT_EQ(shownTubes(), before);
  }

  // 1 or 0, used as a factor on the reward that a test expects.
  static int rewards() { return GetParam().watched; }
  int gold() { return prefs().getInt("game_res_gold"); }
};

TEST_P(Ads, ExtraTube) {
  const std::size_t tubes = shownTubes().size();
  takeOffer("btn_AddTube", "ClickAddTube");
  EXPECT_EQ(shownTubes().size(), tubes + rewards());
  expectPlayable();
}

TEST_P(Ads, FiveUndos) {
  // With no undo left, the tap opens the offer of five more.
  setPref("BackStep", 0);
  tap("btn_BackStep");
  takeOffer("watchAdsAdd5Step", "watchAdsAdd5Step");
  EXPECT_EQ(prefs().getInt("BackStep"), 5 * rewards());
  expectPlayable();
}

TEST_P(Ads, Skip) {
  takeOffer("skipBtn", "ClickSkipLevel");
  expectPlayable();
  EXPECT_EQ(prefs().getInt("Level"), kLevel + rewards());
}

TEST_P(Ads, GoldMultiplier) {
  winLevel(*this);
  waitFor("nextButton");
  const int prize = gold();
  takeOffer("x3Button");
  // The prize is already paid when the button appears, and a watched ad adds four more: a prize of
  // 50 ends as 250.
  EXPECT_EQ(gold(), prize + 4 * prize * rewards());

  tap("nextButton");
  // Leaving the win screen may bring an interstitial of its own, so cards are closed until none is
  // left.
  for (run(2); has("adClose"); run(3)) tap("adClose");
  expectPlayable();
}

TEST_P(Ads, ShopGold) {
  tap("shopBtn");
  takeOffer("btnGetMoney", "GetMoney");
  EXPECT_EQ(gold(), 1000 * rewards());
  tap("btnBack");
  expectPlayable();
}

TEST_P(Ads, InterstitialAfterAWin) {
  winLevel(*this);
  takeOffer("nextButton");
  expectPlayable();
  EXPECT_EQ(shows("Placeholder banner"), GetParam().mode != AdsMode::NoFill);
  EXPECT_TRUE(shows(fmt::format("Level {}", kLevel + 1)));

  // The event is expected once for Fill and for ShowFail, where no card appears, and not at all
  // otherwise; the bool serves as the count.
  const bool counted = GetParam().mode == AdsMode::Fill || GetParam().mode == AdsMode::ShowFail;
  EXPECT_THAT(events(), Contains("show_ads_full").Times(counted));
}

INSTANTIATE_TEST_SUITE_P(, Ads, testing::ValuesIn(kNetworks), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
