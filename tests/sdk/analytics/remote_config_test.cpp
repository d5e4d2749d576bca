/*
 * Feeds remote config values and attribution data to a booted game and checks what they change in
 * the ads config, the prefs and the update prompt. Values travel through the RemoteConfig service,
 * which apply() fetches and activates before it has FIRhelper parse them. The parse runs in a
 * fixed order of sections and stops at the first value that does not convert, so what was applied
 * earlier stays and what comes later is not reached. Several tests call apply() more than once,
 * and state from an earlier call carries over to the next.
 */
#include "play/game_test.hpp"
#include "sdk/ads/core/ads_base.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/analytics/apps_flyer_helper_script.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

using platform::Json;

class RemoteParsers : public test::GameTest {
 protected:
  RemoteParsers() {
    // Set before boot() so that the game starts with the country that the "vn" entries below are
    // meant to match.
    setSetting("country", "vn");
    boot();
  }

  /// Fetches and parses these values. True when the parse reached its end.
  bool apply(const char* values) {
    setRemoteConfig(Json::parse(values));
    auto& service = engine::sdk<platform::RemoteConfig>();
    // Activation is started from the fetch callback, since there is nothing to activate until the
    // fetch has ended; the run() below gives both time to finish.
    service.fetch(0, [&](bool) { service.activate([] {}); });
    run(0.5);
    // Startup or an earlier call may have logged the same lines, so the log is emptied to judge
    // this parse alone.
    log.clear();
    FIRhelper::Instance->parserConfig();
    // Exactly one of the two lines must appear: the first marks a parse broken off by an
    // exception, the second one that reached its end.
    EXPECT_NE(log.contains("didaz: fir ex="), log.contains("didaz: fir parserConfig1"));
    return !log.contains("didaz: fir ex=");
  }

  static ObjectAdsCf& config() { return AdsHelper::Instance->currConfig; }
};

// For the country vn, "vn" applies first, "default" overwrites its 40 with 25 seconds, stored as
// 25,000 ms, and "th,vn" matches as a comma-separated list. "default " with its trailing space and
// "us" do not match. The text "7" converts to 7, and halves go to the even neighbour: 2.5 becomes
// 2 and 3.5 becomes 4.
TEST_F(RemoteParsers, MatchingRegionsApplyInTheOrderWritten) {
  ASSERT_TRUE(apply(R"({"ads_region_android": {
      "vn": {"fullDeltatime": 40, "ad_va_divide": 5},
      "default": {"fullDeltatime": 25, "fullLevelStart": "7", "fullSessionStart": 1, "giftTotalOfday": 2.5},
      "th,vn": {"fullSessionStart": 3.5},
      "default ": 1, "us": {"fullLevelStart": 99}}})"));
  EXPECT_EQ(config().fullDeltatime, 25'000);
  EXPECT_EQ(std::tuple(config().fullLevelStart, config().giftTotalOfday, config().fullSessionStart),
            std::tuple(7, 2, 4));
  EXPECT_EQ(prefs().getInt("cf_fullLevelStart"), 7);
  EXPECT_FALSE(prefs().has("ad_va_divide")) << "only the default entry sets the divisor";

  // Without a country code the "us" entry is passed over in ads_region_android, so the 7 from the
  // first parse stays, but it is used in ads_region2_android.
  GameHelper::Instance->countryCode = "";
  ASSERT_TRUE(apply(R"({"ads_region_android": {"us": {"fullLevelStart": 99}},
                        "ads_region2_android": {"us": {"full2Numover": 3}}})"));
  EXPECT_EQ(std::tuple(config().fullLevelStart, config().full2Numover), std::tuple(7, 3));
}

TEST_F(RemoteParsers, TheFirstValueThatDoesNotConvertEndsTheParse) {
  int completed = 0;
  FIRhelper::shared().CBGetconfig.add(engine::unowned([&] { ++completed; }));
  // Each value fails in its own way: text that is no number, a number beyond the int range, a
  // wrong JSON type, a missing list, a status out of range or a fraction. 3,000,000 seconds would
  // fit an int, but as milliseconds they are 3,000,000,000, above the limit of 2,147,483,647.
  for (const char* bad : {
           R"("ads_region2_android": {"default": {"full2Numover": "three"}})",
           R"("ads_region2_android": {"default": {"full2Numover": 3e9}})",
           R"("ads_region2_android": {"default": {"full2Deltatime": 3000000}})",
           R"("ads_region2_android": {"default": {"full2Step": 3}})",
           R"("ads_region2_android": [])",
           R"("cf_ids_placement": {"cf_full": {"win": {}}})",
           R"("cf_game_update_android": {"status": 2})",
           R"("cf_lv_checkcon": 1.5)",
       }) {
    // Reset in each round, so the 7 expected below must come from this round's parse and not from
    // the one before.
    config().fullLevelStart = 0;
    // The position in the document does not decide what is applied: fullLevelStart is written
    // after the bad value yet takes effect, and cf_lv_bonus1 is written before it yet is not
    // stored. Doubled braces are how fmt writes a single one; the bare pair takes the bad entry.
    const auto values =
        fmt::format(R"({{"cf_lv_bonus1": 20, {}, "ads_region_android": {{"default": {{"fullLevelStart": 7}}}}}})", bad);
    EXPECT_FALSE(apply(values.c_str())) << bad;
    EXPECT_EQ(config().fullLevelStart, 7) << bad;
    EXPECT_FALSE(prefs().has("cf_lv_bonus1") || prefs().has("update_status")) << bad;
  }
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(apply(R"({"cf_lv_bonus1": 20, "a_number": "2.5"})"));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(FIRhelper::FirConfigGet("a_number", 0.0), 2.5);
  EXPECT_EQ(FIRhelper::FirConfigGet("absent", std::int64_t{4}), 4);
}

TEST_F(RemoteParsers, NullEndsTheSpecialConditionsWhereAListIsAnError) {
  ASSERT_TRUE(apply(R"({"ads_region_android": {"default": {"special_con": {"data": [{"start": 0, "end": 9}]}}}})"));
  // The failed parse must leave the earlier list alone, hence the size of 1 below; only null
  // empties it.
  EXPECT_FALSE(apply(R"({"ads_region_android": {"default": {"special_con": []}}})"));
  EXPECT_EQ(config().listSpecialShow.size(), 1u);
  EXPECT_TRUE(apply(R"({"ads_region_android": {"default": {"special_con": null}}})"));
  EXPECT_TRUE(config().listSpecialShow.empty());
}

TEST_F(RemoteParsers, IdsAndLaddersFindTheirAdapters) {
  ASSERT_TRUE(apply(R"({
      "admob_defaultid_android": {"admob": {"cf_full_img_1": "image", "cf_banner_rect": "banner", "cf_open": "op"},
                                  "applovin": {"cf_full_img_1": "max-full", "cf_gift": "abc"}, "other": 1},
      "cf_ids_placement": {"cf_full": {"win": {"idx_high_priority": 1, "list": "a;b"}, "full_default": {"list": "c"}},
                           "cf_full_img": {"full_default": {"list": "x;y"}},
                           "cf_immersive": {"one": {"list": "p"}, "two": {"list": "q"}}},
      "yandex_ad_placement": {"default": {"cf_full": "kept"}, "vn": {"cf_gift": "high;low", "cf_full": null}}})"));
  EXPECT_EQ(prefs().getString("mem_df_full_img_id"), "image");
  EXPECT_EQ(prefs().getString("mem_df0_open_id"), "op");
  EXPECT_EQ(AdsHelper::Instance->adsAdmobMy->bannerId, "banner");
  EXPECT_EQ(AdsHelper::Instance->adsApplovinMax->fullId, "max-full");
  EXPECT_NE(AdsHelper::Instance->adsApplovinMax->giftId, "abc");
  // Each placement becomes "name,priority,list" and they are joined by #. A missing
  // idx_high_priority is written as -1.
  EXPECT_EQ(config().adCfPlacementFull, "win,1,a;b#full_default,-1,c");
  EXPECT_EQ(prefs().getString("mem_ad_placement_low"), "full_default,-1,x;y");
  // cf_immersive holds two lists, p and then q, and the later one remains.
  EXPECT_EQ(prefs().getString("mem_list_ids_low"), "q");
  // The vn entry is laid over the default one: it supplies the gift floors, while its null for
  // cf_full leaves the default "kept" in place.
  EXPECT_EQ(config().yandexStepFloorECPMGift, "high;low");
  EXPECT_EQ(config().yandexStepFloorECPMFull, "kept");
}

TEST_F(RemoteParsers, WhereAdsAreBarredTheFacadeGoesAndAllElseStillApplies) {
  GameHelper::Instance->countryCode = "cn";
  // The ads facade is removed while the game runs, not at once when the country changes, so time
  // must pass first. The parse below then meets ads sections without an AdsHelper and must still
  // reach its end.
  run(30);
  ASSERT_FALSE(AdsHelper::Instance);

  // A stored -1 is final here: the level 4 sent below must not replace it.
  prefs().setInt("lv_show_request_idfa", -1);
  ASSERT_TRUE(apply(R"({"ads_region_android": {"default": {"fullLevelStart": 7, "cf_logic_iron": 1, "ad_va_divide": 0}},
                        "admob_defaultid_android": {"admob": {"cf_full": "full"}}, "cf_ads_placement": {},
                        "level_show_request_IDFA_iOS": 4, "cf_per_post_adva": 50, "cf_level_config": "no plan"})"));
  // A divisor of 0 is not taken over; the value used instead is 1,000,000,000, so a later division
  // by it stays defined.
  EXPECT_EQ(FIRhelper::shared().AdmobRevenewDivide, 1'000'000'000);
  EXPECT_EQ(FIRhelper::shared().perPostAdVa, 50);
  EXPECT_EQ(prefs().getInt("mem_cf_login_iron", -1), 0);
  EXPECT_EQ(prefs().getInt("lv_show_request_idfa"), -1);
  EXPECT_EQ(prefs().getString("LevelConfig"), "no plan");
}

TEST_F(RemoteParsers, AnOptionalUpdateWaitsItsDaysAndThenRests1800Minutes) {
  // Parses the offer, waits for the prompt and reports whether it appeared. It closes the prompt
  // again, as an open one would be found by the next call and taken for a new one.
  const auto prompts = [&](const std::string& offer) {
    EXPECT_TRUE(apply(("{\"cf_game_update_android\": " + offer + "}").c_str()));
    run(0.6);
    if (!has("btClose")) return false;
    tap("btClose");
    return true;
  };
  const std::string offer = R"({"status": 1, "version": 17, "day": 3})";
  // With "day": 3 the offer stays hidden after two days. The third day passes next, so the two
  // offers refused after it fail for their own content, not for the wait.
  clock().jump(2 * 86'400);
  EXPECT_FALSE(prompts(offer));
  clock().jump(86'400);
  EXPECT_FALSE(prompts(R"({"status": 1, "version": 15})"));
  EXPECT_FALSE(prompts(R"({"status": 1, "version": 17, "gameid": "abc", "link": "0123456789"})"));
  EXPECT_TRUE(prompts(offer));
  EXPECT_EQ(prefs().getInt("update_status", -1), 0);
  // 1800 minutes are 108,000 seconds. At that point the prompt still rests, and one minute more
  // brings it back, so the rest must be exceeded and not just reached.
  clock().jump(1800 * 60);
  EXPECT_FALSE(prompts(offer));
  clock().jump(60);
  EXPECT_TRUE(prompts(offer));
}

using Attribution = test::GameTest;

TEST_F(Attribution, EveryConversionReachesTheShellAndOnlyTheFirstTheEventLog) {
  // Set before boot(), as this conversion is the one delivered during startup. The quote in the
  // campaign checks that it is escaped in the record sent at the end.
  setSetting("conversion_data", {{"media_source", "x_ironsource_int"}, {"campaign", "a\"b"}, {"first", true}});
  boot();
  EXPECT_EQ(prefs().getInt("mem_mediatype"), 6);
  EXPECT_EQ(SDKManager::Instance->mediaCampain, "a\"b");

  const std::pair<const char*, int> cases[] = {
      {R"({"media_source": "restricted"})", 0},    {"no JSON", 0},
      {R"({"media_source": "Facebook_Ads"})", 10}, {R"({"media_source": "Facebook Ads"})", 3},
      {R"({"media_source": null})", 10},           {R"({"media_source": 6, "campaign": null})", 10},
  };
  // Set to 1 so that the 0 expected after the loop shows a change made by the conversions.
  AdsHelper::Instance->statusLogicIron = 1;
  for (const auto& [conversion, type] : cases) {
    AppsFlyerHelperScript::Instance->onConversionDataSuccess(conversion);
    EXPECT_EQ(prefs().getInt("mem_mediatype"), type) << conversion;
  }
  // The last conversion has a null campaign, which is stored as empty text; the fallback "absent"
  // would show a missing key.
  EXPECT_EQ(prefs().getString("mem_mediacampain", "absent"), "");
  EXPECT_EQ(AdsHelper::Instance->statusLogicIron, 0);

  std::vector<std::string> records;
  for (const auto& call : calls("http")) {
    if (call.args[0].get<std::string>().find("/AdsMaxConversionData?") == std::string::npos) continue;
    records.push_back(platform::percentDecode(call.args[1].get<std::string>()));
  }
  // Six more conversions followed, yet a single record went out. The names in it end in a space,
  // which is part of the wire form, and true is sent as "True".
  EXPECT_THAT(records,
              testing::ElementsAre(R"({"media_source ":"x_ironsource_int","campaign ":"a\"b","first ":"True"})"));
}

}  // namespace
}  // namespace zuvizi::sdk
