/*
 * Checks the text, date and screen-size helpers against fixed values.
 */
#include "sdk/shell/sdk_util.hpp"

#include "support/world_test.hpp"

namespace zuvizi::sdk::SdkUtil {
namespace {

using platform::DateTime;
using SdkUtilities = test::WorldTest;

TEST_F(SdkUtilities, AmountsAndTimesAsText) {
  // Shortening starts at 10,000 and cuts instead of rounding, so 999,999,999 gives "999M";
  // negative amounts are not shortened. 93,725 seconds are 26 h, 2 min and 5 s, and the hours run
  // past 24.
  const std::pair<std::string, const char*> cases[] = {
      {formatNumber(999), "999"},
      {formatNumber(1000), "1.000"},
      {converMoney(-123456), "-123.456"},
      {converMoneyK(2'500'000), "2.500"},
      {convertMoneyToString(9999), "9999"},
      {convertMoneyToString(10'000), "10K"},
      {convertMoneyToString(999'999'999), "999M"},
      {convertMoneyToString(-50'000), "-50000"},
      {getMoney(1'000'001), "1,000,001"},
      {getMoney(0), ""},
      {int2TimeString(93'725), "26:02:05"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  EXPECT_THAT(genPlayerName(), testing::MatchesRegex("Player_[a-z]{2}5200"));
}

TEST_F(SdkUtilities, DaysByTheCalendarAndByTheClock) {
  const DateTime eve{2023, 12, 31, 23}, morning{2024, 1, 1, 1}, nextNoon{2024, 1, 2, 11};
  // 23:00 to 01:00 is one calendar day for timestamps but zero full days for DateTime values. The
  // 36 hours to nextNoon count as one day, negative because the earlier time comes first.
  EXPECT_EQ(SubDay(toTimestamp(morning), toTimestamp(eve) / 1000), 1) << "seconds and milliseconds mix";
  EXPECT_EQ(SubDay(morning, eve), 0);
  EXPECT_EQ(SubDay(eve, nextNoon), -1);
}

TEST_F(SdkUtilities, TabletsGetTallerBanners) {
  engine::world().setDisplay({1080, 2400, 320});
  EXPECT_EQ(std::tuple(isiPad(), GetSizeBanner(50), getHeightBanner()), std::tuple(false, 100, 120));
  engine::world().setDisplay({2048, 1536, 320});
  EXPECT_EQ(std::tuple(isiPad(), GetSizeBanner(50), getHeightBanner()), std::tuple(true, 180, 200));
  // A display that reports 0 dpi is taken as 264.
  engine::world().setDisplay({540, 960, 0});
  EXPECT_EQ(ScreenDpi(), 264);
}

}  // namespace
}  // namespace zuvizi::sdk::SdkUtil
