/*
 * Runs the shell through starts, levels, the splash, its popups, overlays, notifications and
 * localised labels. A test sets preferences first, because launch() reads them, then drives the
 * shell by calls or clicks and checks visible texts, events and stored values. A test that must
 * act before the first frame does so in the function passed to launch(). Several tests stop just
 * short of a limit and then take one small step past it, so their waits are exact.
 */
#include "engine/assets/resources.hpp"
#include "engine/scene/scenes.hpp"
#include "sdk/analytics/log_event_api.hpp"
#include "sdk/shell/localisation/text_mutil.hpp"
#include "sdk/shell/notify_object.hpp"
#include "sdk/shell/popups/language_and_age.hpp"
#include "sdk/shell/shell_fixture.hpp"
#include "sdk/shell/splash_loading_ctr.hpp"

namespace zuvizi::sdk {
namespace {

using engine::ui::visibleTexts;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Shell = test::ShellFixture;

// In seconds, the unit of the clock's jumps.
constexpr double kDay = 86'400;

TEST_F(Shell, ANewDayIsOneThatIsLaterThanAnyBefore) {
  // The jumps add up to days 0, 0, 31, 11, 31 and 32. Going back to 11 and returning to 31 is not
  // new, since 31 was already seen; 32 is. That makes three new days, each logged once.
  for (const auto& [days, isNew] : {std::pair{0, true}, {0, false}, {31, true}, {-20, false}, {20, false}, {1, true}}) {
    clock().jump(days * kDay);
    launch();
    EXPECT_EQ(shell().flagNewDay, isNew) << "session " << shell().counSessionGame;
  }
  EXPECT_EQ(log.count("log retention"), 3);

  // A second manager removes itself and does not count as a session: the counter stays at the six
  // launches.
  spawn<SDKManager>();
  run(0.1);
  EXPECT_EQ(engine::findAll<SDKManager>().size(), 1);
  EXPECT_EQ(prefs.getInt("mem_gl_count_play"), 6);
}

TEST_F(Shell, ALevelIsLoggedAndOnlyItsRunningTimeCounts) {
  launch();
  shell().onPlayGame(5, LevelPassStatus::PlayAgain, "menu", "", TypeDif::Hard);
  // The 4.5 seconds are stored as 4 whole ones. The ten seconds at scale 0 do not count.
  run(4.5);
  engine::Time::setScale(0);
  run(10);
  engine::Time::setScale(1);
  shell().onEndGame(LevelPassStatus::WinAgain, "board");
  run(0.1);
  EXPECT_THAT(events(), IsSupersetOf({"level_005_play", "level_005_playagain", "level_005_win", "level_005_winagain"}));
  EXPECT_EQ(prefs.getInt("mem_tot_tim_gpla"), 4);
  EXPECT_EQ(prefs.getInt("mem_status_play"), 0);
  EXPECT_FALSE(log.contains("Follow Play game is wrong"));
}

TEST_F(Shell, TheSplashLastsAtLeastTwoSecondsWithoutAScene) {
  prefs.setInt("time_splash_scr", 0);
  launch([](SDKManager& manager) { manager.flagShowSplashLoading = 1; });
  // launch() has already run half a second, so this ends at 1.5. The next steps reach 1.95, still
  // too early, and 2.05, past the minimum of two seconds that holds even for a configured time of
  // 0.
  run(1);
  EXPECT_THAT(visibleTexts(), Contains(testing::AnyOf("89%", "90%")));
  run(0.45);
  EXPECT_FALSE(log.contains("checShowFirst"));
  run(0.1);
  EXPECT_EQ(log.count("checShowFirst"), 1);
}

TEST_F(Shell, TheSceneIsLoadedEvenWhenOneFrameSkipsTheWholeBar) {
  launch([](SDKManager& manager) {
    manager.flagShowSplashLoading = manager.IndexSceneLoading = 1;
    // Keeps the bar from moving during the launch, so that the scene can be registered before time
    // goes on.
    engine::Time::setScale(0);
  });
  engine::registerScene(1, [] { return engine::Scene(30, [] {}); });
  // One frame is now worth many seconds and fills the bar at once. It must still wait at 99% for
  // the scene and then switch to it.
  engine::Time::setScale(1000);
  run(0.25);
  EXPECT_THAT(visibleTexts(), Contains("99%"));
  run(0.5);
  EXPECT_EQ(engine::activeSceneIndex(), 1);
  EXPECT_FALSE(engine::findFirst<SplashLoadingCtr>());
}

TEST_F(Shell, TheLanguageAndAgePopupsComeOnceEachAsConfigured) {
  struct Case {
    int wanted, progress;
    std::vector<const char*> taps;
    int progressAfter;
  };
  // DoneBtn and ConfirmBtn end the two steps. Wanted 3 asks for both, and with progress 1 it
  // resumes at the second. Wanted -1 shows nothing but still stores progress 2, as if both were
  // done.
  const Case cases[] = {{2, 0, {"ConfirmBtn"}, 2},
                        {3, 0, {"DoneBtn", "ConfirmBtn"}, 2},
                        {3, 1, {"ConfirmBtn"}, 2},
                        {1, 0, {"DoneBtn"}, 1},
                        {1, 1, {}, 1},
                        {3, 2, {}, 2},
                        {-1, 0, {}, 2}};
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("wanted {}, progress {}", each.wanted, each.progress));
    prefs.setInt("cf_show_langage", each.wanted);
    prefs.setInt("mem_show_langage", each.progress);
    int ends = 0;
    // Subscribed before the first frame: with nothing to tap the end is announced during the
    // launch, and a later listener would miss it.
    launch([&](auto&) { SDKManager::CBFinishShowLanAge().add(engine::unowned([&](int) { ++ends; })); });
    for (const char* control : each.taps) {
      EXPECT_EQ(ends, 0);
      click(control);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(engine::ui::reachableControls().empty());
    EXPECT_EQ(prefs.getInt("mem_show_langage"), each.progressAfter);
  }
}

TEST_F(Shell, TheAgePickerStartsBlankAndStaysInItsRange) {
  launch();
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"---", "How old are you?"}));
  // With the limit at 19, two steps to the right cannot pass it, and one to the left ends on 18.
  engine::findFirst<ChooseAgeCtr>()->maxValue = 19;
  for (const char* control : {"RightBtn", "RightBtn", "LeftBtn"}) click(control);
  EXPECT_THAT(visibleTexts(), Contains("18"));
}

TEST_F(Shell, TheRatePromptIsOfferedUntilItIsAnswered) {
  launchPastPopups();
  // A failed ASSERT leaves this lambda and not the whole test.
  const auto answer = [this](std::initializer_list<const char*> taps) {
    ASSERT_TRUE(shell().showRate());
    run(0.5);
    for (const char* control : taps) click(control);
  };
  // Closing is no answer, even with a star chosen, so the prompt is offered again. Tapping Rate
  // settles it.
  answer({"star5", "Close"});
  answer({"Rate"});
  EXPECT_FALSE(shell().showRate());
  for (const char* stars : {"star3", "star4"}) {
    // Read before each answer, so it shows that neither the plain Rate nor the three stars ask for
    // a review. The single call comes from the four stars.
    EXPECT_TRUE(calls("GameUtil", "appReview").empty());
    // Without this the prompt counts as answered and showRate() would refuse.
    prefs.remove("is_show_rate");
    answer({stars, "Rate"});
  }
  EXPECT_EQ(calls("GameUtil", "appReview").size(), 1);
  EXPECT_THAT(events(), Contains(HasSubstr("game_rate_")).Times(2));

  // The list is compared by whole numbers, so 2 does not match the 22.
  prefs.setString("mem_lv_showrate", "4,22");
  EXPECT_TRUE(shell().isShowRate(4) && shell().isShowRate(22) && !shell().isShowRate(2));
}

TEST_F(Shell, AnOptionalUpdateClosesAndNoNewerVersionShowsNothing) {
  launchPastPopups();
  // Neither 15 nor 16 is newer than the running version, whatever the second argument says; 17 is.
  shell().showUpdate(15, 1, "com.new", "", "", "");
  shell().showUpdate(16, 2, "com.new", "", "", "");
  run(0.5);
  EXPECT_TRUE(visibleTexts().empty());
  shell().showUpdate(17, 1, "com.new", "", "Hi", "Now with olives");
  run(0.5);
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"New version", "Now with olives"}));
  click("onClickUpdate");
  EXPECT_THAT(openedUrls(), ElementsAre("market://details?id=com.new"));
  EXPECT_TRUE(visibleTexts().empty());
}

TEST_F(Shell, TheNetworkIsRequiredOnlyAfterTheEarlySessions) {
  // Each launch adds one, so the first is session 9, where being offline is still accepted, and
  // the second is session 10, where it is not.
  prefs.setInt("mem_gl_count_play", 8);
  launchPastPopups();
  setOnline(false);
  EXPECT_TRUE(shell().checkConnection("", ""));
  launch();
  EXPECT_TRUE(shell().checkConnection("", ""));
  // The launch came up online, so the connection is cut again here.
  setOnline(false);
  EXPECT_FALSE(shell().checkConnection("Oops", "The line is down"));
  run(0.5);
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"Warning!", "The line is down"}));
  click("OkBtn");
  EXPECT_TRUE(visibleTexts().empty());
}

TEST_F(Shell, TheWaitOverlayEndsByItselfButABlockerStays) {
  launchPastPopups();
  shell().showWait4ShowFull();
  // The overlay counts frames: it is still open after 89 and closes on the 90th.
  run(89.0 / test::kFramesPerSecond);
  EXPECT_TRUE(shell().PopupShowFirstAds->activeSelf());
  frame();
  EXPECT_FALSE(shell().PopupShowFirstAds->activeSelf());

  shell().showWaitCommon();
  // Closes the timed overlay but not the common one, which also outlasts the three seconds.
  shell().closeWaitShowFull();
  run(3);
  EXPECT_TRUE(shell().PopupShowFirstAds->activeSelf());
}

TEST_F(Shell, AFingerOnTheOverlayReleasesAGameThatAnAdLeftStanding) {
  launchPastPopups();
  shell().showWaitCommon();
  shell().pauseForAd();
  // A press with no release, so the finger stays down.
  engine::world().send(platform::PointerEvent{.x = 200, .y = 200});
  // The hold is counted in frames because game time stands still. After 199 the game is still
  // paused; the 200th sets the scale back to 1 and hides the overlay.
  run(199.0 / test::kFramesPerSecond);
  EXPECT_EQ(engine::Time::scale(), 0);
  frame();
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_FALSE(shell().PopupShowFirstAds->activeSelf());
}

TEST_F(Shell, AnAdTapThatOpensNothingHoldsTheOpenAdBackBriefly) {
  launchPastPopups();
  shell().onClickAd();
  // The hold lasts between 2.4 and 2.6 seconds.
  run(2.4);
  EXPECT_FALSE(device().isAlowShowOpen);
  run(0.2);
  EXPECT_TRUE(device().isAlowShowOpen);
}

TEST_F(Shell, LowMemoryIsReportedAndFreesAssetsIfConfigured) {
  prefs.setInt("is_unload_when_lowmem", 1);
  launchPastPopups();
  // A weak reference, so that the test itself does not keep the sprite loaded.
  const std::weak_ptr unused = engine::loadSprite("ui/trophy");
  hub().java.sendMessage("SDKManager", "OnLowMemory");
  run(0.1);
  EXPECT_THAT(events(), Contains("app_low_mem"));
  EXPECT_TRUE(unused.expired());
}

TEST_F(Shell, ANotificationTableIsHandedOverOnceForEachVersion) {
  const auto table = [](int version) {
    return fmt::format(
        R"({{"ver":{},"data":[{{"msgNoti":"a\"b","id":1,"hour":8,"minus":5}},{{"id":2,"hour":8,"minus":5}}]}})",
        version);
  };
  for (const std::string& text :
       {table(3), table(3), std::string(R"({"ver":9,"data":[1]})"), std::string("{"), table(4)}) {
    setUpNotifications(text);
  }
  setUpNotifications(std::nullopt);
  EXPECT_EQ(calls("GameUtil", "setupEnviromentNotify").size(), 6);
  EXPECT_EQ(log.count("notification table cannot be read"), 2);
  const auto handed = calls("GameUtil", "setupPushNotify");
  ASSERT_EQ(handed.size(), 2);
  // Fields missing from the table come out as empty texts, and the quote in the message stays
  // escaped.
  EXPECT_THAT(
      handed[0].args[1].get<std::string>(),
      testing::StartsWith(R"([{"id":1,"hour":8,"minus":5,"repeat":"","titleNoti":"","msgNoti":"a\"b"},{"id":2,)"));
  // Both entries fall at 08:05 and share one group; the first keeps the place.
  EXPECT_EQ(NotifyObject::parse(table(1))->getGroupNoti().at("08:05").id, 1);
}

TEST_F(Shell, LocalisedLabelsKeepTheirTextAndChangeFontOnce) {
  launch([](SDKManager& manager) { manager.fontSize = 1.5f; });
  MutilLanguage::Instance().isChangeFont = true;
  using enum StateCapText;
  const std::pair<StateCapText, const char*> cases[] = {{None, "éte WORLD"},
                                                        {FirstCap, "Éte WORLD"},
                                                        {FirstCapOnly, "Éte world"},
                                                        {AllCap, "ÉTE WORLD"},
                                                        {AllLow, "éte world"}};
  for (const auto& [rule, expected] : cases) {
    // The size 21 times 1.5 is 31.5, cut to 31. Setting the language afterwards must not scale it
    // a second time. The label keeps its wired text, and the capital rules must also handle the
    // accented first letter.
    auto& label = spawn<engine::ui::Label>([](auto& wired) { wired.text = "éte WORLD", wired.style.size = 21; });
    auto& localised = label.object().add<TextMutil>();
    localised.key = "greeting";
    localised.stateCap = rule;
    frame();
    MutilLanguage::Instance().setLang("fr");
    EXPECT_EQ(label.text, expected);
    EXPECT_EQ(label.style.size, 31);
  }
}

TEST_F(Shell, ALabelWithBrokenTextIsWrittenAndOneWithoutALabelIsRefused) {
  launch();
  // The byte E9 alone is not valid UTF-8. It becomes the replacement character, and the rest of
  // the text is still capitalised.
  auto& label = spawn<engine::ui::Label>([](auto& wired) { wired.text = "caf\xe9 ok"; });
  auto& localised = label.object().add<TextMutil>();
  localised.stateCap = StateCapText::AllCap;
  EXPECT_TRUE(localised.setText("greeting"));
  EXPECT_EQ(label.text, "CAF\uFFFD OK");

  // With no label beside it, setText reports false and logs one line.
  auto& bare = spawn<TextMutil>();
  EXPECT_FALSE(bare.setText("greeting"));
  EXPECT_EQ(log.count("didaz: ex="), 1);
}

}  // namespace
}  // namespace zuvizi::sdk
