/*
 * Checks the edges of the platform helpers: text that cannot be parsed, times before 1970, broken
 * escapes, writes that must fail and sizes out of range. The tests share no state. Those that need
 * files make a temporary folder of their own, and the others just convert or judge values.
 */
#include <gtest/gtest.h>

#include "platform/clock.hpp"
#include "platform/desktop/window.hpp"
#include "platform/device.hpp"
#include "platform/fatal_error.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/json.hpp"
#include "platform/settings.hpp"
#include "support/temp_folder.hpp"

namespace platform {
namespace {

TEST(Json, HostileTextIsRefusedWithoutThrowing) {
  // The last text is well-formed JSON, 100,000 arrays deep, so its depth alone has to get it
  // refused. "1e999" is beyond the range of a double.
  for (const std::string& text :
       {std::string("{"), std::string("1e999"), std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_TRUE(parseJson(text).is_discarded());
  }
  EXPECT_TRUE(parseJson("[\"\\\"" + std::string(1000, '[') + "\"]").is_array()) << "brackets in a text are no nesting";
  // The byte 0xff is never valid UTF-8, so it comes out as U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(dumpJson("a\xff"), "\"a\xef\xbf\xbd\"");
}

TEST(DateTime, ReadsTheCalendarOnBothSidesOf1970) {
  // This is the last millisecond of 2024 in UTC, day 366 of a leap year and a Tuesday, counted as
  // 2 from Sunday. The way back drops the 999 milliseconds.
  const DateTime leap = DateTime::fromMillis(1'735'689'599'999);
  EXPECT_EQ(std::tuple(leap.year, leap.month, leap.day, leap.hour, leap.second), std::tuple(2024, 12, 31, 23, 59));
  EXPECT_EQ(std::tuple(leap.dayOfYear, leap.dayOfWeek), std::tuple(366, 2));
  EXPECT_EQ(leap.toMillis(), 1'735'689'599'000);
  // One millisecond before 1970 belongs to the second that starts at -1000; rounding towards zero
  // would give 0.
  EXPECT_EQ(DateTime::fromMillis(-1).toMillis(), -1000);
}

TEST(Addresses, PercentEncodingSurvivesTheRoundTrip) {
  EXPECT_EQ(percentEncode("a-_.~ &é"), "a-_.~%20%26%C3%A9");
  EXPECT_EQ(percentDecode("a-_.~%20%26%c3%A9"), "a-_.~ &é");
  EXPECT_EQ(percentDecode("%zz%4"), "%zz%4");
}

TEST(Addresses, OnlyWebAndStoreAddressesMayBeOpened) {
  for (const char* url : {"http://a.example", "https://a.example/?q=1", "market://details?id=a"}) {
    EXPECT_TRUE(isOpenableUrl(url)) << url;
  }
  for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:1", "--help", "http://a\nb"}) {
    EXPECT_FALSE(isOpenableUrl(url)) << url;
  }
}

TEST(Files, AFailedWriteLeavesNothingAndNamesCannotLeaveTheirFolder) {
  const test::TempFolder folder;
  const std::string bytes("a\0b", 3);
  ASSERT_TRUE(writeFile(folder / "deep/file", bytes));
  EXPECT_EQ(readFile(folder / "deep/file"), bytes);

  // The target is an existing folder, so the write has to fail. The single entry counted below is
  // "deep" itself, which shows that no partial file stays beside it.
  EXPECT_FALSE(writeFile(folder / "deep", "over a folder"));
  EXPECT_FALSE(readFile(folder / "deep"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

  for (const char* name : {"", ".", "..", "../a", "/a", "a\\b"}) EXPECT_FALSE(isPlainFileName(name)) << name;
  EXPECT_TRUE(isPlainFileName("Level_1..txt"));
}

TEST(Settings, MayBeMissingButNotUnreadable) {
  const test::TempFolder folder;
  const auto file = folder / "settings.json";
  EXPECT_EQ(Settings::load(file).text("country", "us"), "us");

  writeFile(file, R"({"country":"vn","debug_keys":true,"n":5,"language":null})");
  const Settings settings = Settings::load(file);
  EXPECT_EQ(settings.text("country"), "vn");
  EXPECT_EQ(settings.text("n"), "5");
  // A null counts as missing and yields the fallback, while the number 5 above is read as the text
  // "5".
  EXPECT_EQ(settings.text("language", "en"), "en");
  EXPECT_TRUE(settings.flag("debug_keys"));

  // A file that exists but holds no JSON object throws, even when empty; a missing one yields the
  // fallbacks.
  for (const char* text : {"", "{", "[]"}) {
    writeFile(file, text);
    EXPECT_THROW(Settings::load(file), FatalError) << text;
  }
}

TEST(WindowSize, RefusesWhatNoWindowCouldBe) {
  EXPECT_EQ(desktop::WindowSize::parse("768x1024")->height, 1024);
  for (const char* text : {"", "540", "540x", "0x0", "-540x960", "540x960x2", "99999999999x960"}) {
    EXPECT_FALSE(desktop::WindowSize::parse(text)) << text;
  }
}

}  // namespace
}  // namespace platform
