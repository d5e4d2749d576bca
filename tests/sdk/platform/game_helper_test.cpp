/*
 * Drives the device-facing helpers through the recorded plug-in calls and checks what they send,
 * what they store and what they return. The fixture tests begin with launch(), which restarts on
 * the same preference store and forgets earlier calls. A second launch in one test therefore shows
 * what a later start remembers, and its call counts cover that run alone.
 */
#include "platform/android/device_util_client.hpp"
#include "sdk/ads/core/game_ads_helper_bridge.hpp"
#include "sdk/platform/country_code_util.hpp"
#include "sdk/platform/flag_manager.hpp"
#include "sdk/platform/game_helper_android.hpp"
#include "sdk/platform/social_helper.hpp"
#include "sdk/shell/shell_fixture.hpp"

namespace zuvizi::sdk {
namespace {

using test::Json;
using testing::ElementsAre;

TEST(CountryCodes, MapToLanguagesByTheFirstLocaleAndBack) {
  const std::pair<const char*, const char*> languages[] = {{"us", "en"},    {"ch", "de"}, {"gb", "cy"},
                                                           {"es", "ca"},    {"a", "af"},  {"usa", "default"},
                                                           {"", "default"}, {"TW", "zh"}};
  for (const auto& [country, language] : languages) {
    EXPECT_EQ(CountryCodeUtil::getLanguageCodeFromCountryCode(country), language) << country;
  }
  EXPECT_EQ(CountryCodeUtil::convertToCountryCode("zh-Hans"), "cn");
  EXPECT_EQ(CountryCodeUtil::convertToCountryCode("DE"), "de");
}

using PlatformFacadeThreads = test::ShellFixture;

TEST_F(PlatformFacadeThreads, AsksOnlyForTheIdentityThatIsNotStored) {
  // The stored country is lower-cased. The empty language is stored as it came, while the field
  // shows "default"; the fallback "unset" tells a stored empty text from a missing key.
  settings.set("country", "De");
  settings.set("language", "");
  launch();
  EXPECT_EQ(device().countryCode, "de");
  EXPECT_EQ(device().languageCode, "default");
  EXPECT_EQ(prefs.getString("mem_languageCode", "unset"), "");
  const std::string id = device().AdsIdentify;
  EXPECT_EQ(id.size(), 36);

  // The device now answers "fr", but the "de" kept from the first launch wins.
  settings.set("country", "fr");
  launch();
  EXPECT_EQ(device().countryCode, "de");
  EXPECT_TRUE(calls("GameUtil", "getAdsIdentify").empty());

  // A stored "default" counts as no country, so this launch asks again and at last picks up "fr".
  prefs.setString("mem_countryCode", "default");
  prefs.setString("key_ads_identify", "00000000-0000-0000-0000-000000000000");
  launch();
  EXPECT_EQ(prefs.getString("mem_countryCode"), "fr");
  EXPECT_EQ(prefs.getString("key_ads_identify"), id);
}

TEST_F(PlatformFacadeThreads, VibratesByKindUnlessSwitchedOffAndSurvivesAFailingPlugIn) {
  launch();
  // Kind 1 sends [-1,70]. The casts of 7 and -3 name no listed kind and both send [60,35]. Vib_Max
  // comes while vibration is off and adds no pair, hence three pairs from four calls.
  for (const int type : {1, 7, -3}) device().Vibrate(Type_vibreate(type));
  GameHelper::ChangeSettingVibrate(false);
  device().Vibrate(Type_vibreate::Vib_Max);
  Json sent;
  for (const auto& call : calls("GameUtil", "vibrate")) sent.push_back({call.args[1], call.args[2]});
  EXPECT_EQ(sent.dump(), "[[-1,70],[60,35],[60,35]]");

  GameHelper::ChangeSettingVibrate(true);
  // From here the plug-in class throws. Vibrate swallows the error and appReview turns it into
  // false, but getFreeMem passes it on to its caller.
  hub().java.defineStatics("zuvizi.plugin.util.GameUtil",
                           [](auto&, auto&) -> platform::JavaValue { throw platform::JavaError("gone"); });
  device().Vibrate(Type_vibreate::Vib_Max);
  EXPECT_FALSE(device().appReview());
  EXPECT_THROW(GameHelper::getFreeMem(), platform::JavaError);
}

TEST_F(PlatformFacadeThreads, OpensOnlySafeAddresses) {
  launch();
  // Reserved characters are percent-encoded, so "&b=c" stays part of the id and "/" cannot add a
  // path step. The file link opens nothing, which leaves two addresses from three calls.
  device().gotoStore("com.a&b=c");
  device().gotoLink("file:///etc/passwd");
  device().openFanpage("../x");
  EXPECT_THAT(openedUrls(), ElementsAre("market://details?id=com.a%26b%3Dc", testing::EndsWith("/..%2Fx")));
}

TEST_F(PlatformFacadeThreads, AsksForConsentOnceInARunAndNeverAfterItWasShown) {
  launch();
  std::vector<std::string> told;
  GameAdsHelperBridge::CBRequestGDPR().add(engine::unowned([&](int, std::string text) { told.push_back(text); }));
  EXPECT_FALSE(GameHelper::showCMP());
  EXPECT_THAT(told, ElementsAre("0"));
  // The count covers the launch and the explicit request together.
  EXPECT_EQ(calls("GameUtil", "ShowconsentCMP").size(), 1);

  prefs.setInt("mem_show_CMP", 1);
  launch();
  EXPECT_TRUE(calls("GameUtil", "ShowconsentCMP").empty());
}

TEST_F(PlatformFacadeThreads, ReachesTheOtherAndroidClasses) {
  launch();
  plugin::Android::GameHelperAndroid::Share("body", "subject", "content://a", {}, "text/plain", true, "Send to");
  EXPECT_EQ(calls("Intent", "putExtra").size(), 3);
  EXPECT_EQ(calls("activity", "startActivity").size(), 1);
  SocialHelper::Instance->javaSubmitscore(7, "best");
  EXPECT_EQ(calls("GGHelper", "submitScore").at(0).args.dump(), R"([7,"best"])");

  // Declared before the client, so it is destroyed after it and the callback's reference stays
  // valid. The answer arrives later, hence the polling.
  std::atomic<bool> answered = false;
  plugin::Android::DeviceUtilClient client(hub().java, [&](const auto& args) { answered = args.CountryCode == "US"; });
  client.getCountryCode(false);
  EXPECT_TRUE(runUntil([&] { return answered.load(); }, 1));
}

TEST_F(PlatformFacadeThreads, FlagsAreFoundInEitherCaseAndFallBackToTheDefaultCode) {
  const FlagManager& flags = FlagManager::Instance();
  EXPECT_EQ(flags.getFlagSprite("de", "us")->name, "de");
  EXPECT_EQ(flags.getFlagSprite("VN", "us")->name, "vn");
  // Both spellings give the same sprite object, not two equal ones.
  EXPECT_EQ(flags.getFlagSprite("vn", "us"), flags.getFlagSprite("Vn", "us"));
  EXPECT_EQ(flags.getFlagSprite("XX", "SE")->name, "se");
  // hasFlag does not try the other case, though a sprite named "us" exists, as the next line
  // shows.
  EXPECT_FALSE(flags.hasFlag("US"));
  EXPECT_EQ(flags.getFlagSprite("../iso-flags-png-320x240/de", "us")->name, "us");
  EXPECT_EQ(flags.getFlagTexture("nowhere", "nor"), nullptr);
}

}  // namespace
}  // namespace zuvizi::sdk
