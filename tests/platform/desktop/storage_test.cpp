/*
 * Tests the preferences kept in an SQLite file, and the folder that one process holds for itself,
 * on real files in a temporary folder. Most tests write through one SqlitePreferences and read
 * back through another, so what counts is what reached the disk. Others prepare the file with
 * plain SQL or raw bytes first. Two lean on POSIX: one lowers the file size limit to make commits
 * fail, the other forks a writer and kills it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/desktop/data_folder.hpp"
#include "platform/desktop/sqlite_preferences.hpp"
#include "platform/fatal_error.hpp"
#include "platform/files.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace platform::desktop {
namespace {

class Store : public testing::Test {
 protected:
  /// As an outside tool would.
  void runSql(const char* sql) {
    // Opening creates the file when there is none, so a test can lay out a table before the
    // preferences see it.
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
  }

  test::TempFolder folder;
  test::LogCapture log;
  // Built from folder, so it has to be declared after it.
  const std::filesystem::path file = folder / "prefs.db";
};

TEST_F(Store, KeepsValuesTypesAndRemovals) {
  // The length is given because the text contains a zero byte, where a plain C string would end:
  // 21 characters, the zero and two bytes for "é" make 24.
  const std::string awkward("'); DROP TABLE prefs;\0é", 24);
  {
    SqlitePreferences prefs(file);
    prefs.setInt("int", -7);
    prefs.setFloat("float", 2);
    prefs.setString(awkward, awkward);
    prefs.setString("digits", "12");
    prefs.setInt("gone", 1);
    prefs.commit();
    // Comes after the last explicit commit, so closing the preferences has to save it.
    prefs.remove("gone");
  }
  const SqlitePreferences prefs(file);
  EXPECT_EQ(prefs.getInt("int"), -7);
  EXPECT_EQ(prefs.getFloat("float"), 2);
  EXPECT_EQ(prefs.getString(awkward), awkward);
  EXPECT_EQ(prefs.getString("digits"), "12");
  EXPECT_FALSE(prefs.has("gone"));
}

// A number is read for what it means, in whichever form another version or a tool stored it.
TEST_F(Store, AValueIsReadForTheNumberThatItHoldsWhateverItsForm) {
  // The value column has no type, so SQLite keeps each value in the form it was given: 25.0 stays
  // a real and '25' stays text. A text primary key may be NULL, hence the last row.
  runSql(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('int', 25), ('whole real', 25.0), "
      "('text', '25'), ('padded', ' 25 '), ('negative', '-500'), ('plus', '+5000'), ('plus padded', ' +25'), ('plus "
      "twice', '++5'), ('plus minus', '+-5'), ('plus alone', '+'), ('exponent', '1e3'), ('huge', 3000000000), "
      "('huge text', '99999999999999999999'), ('low', -3000000000), ('real', 1e300), ('fraction', 2.5), "
      "('fraction text', '2.5'), ('word', 'gold'), ('inf', 'inf'), ('empty', ''), ('blob', x'00'), ('null', NULL), "
      "(NULL, 1)");
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  constexpr float kMostFloat = std::numeric_limits<float>::max();
  // Both number reads ask with the default 9, so a 9 here means that the value was not taken.
  // Numbers out of range go to the nearest limit: 3000000000 gives the largest int. As an int, 2.5
  // is refused and not cut to 2.
  const struct {
    const char* key;
    int asInt;
    float asFloat;
    const char* asText;
  } cases[] = {{"int", 25, 25, "25"},
               {"whole real", 25, 25, "25"},
               {"text", 25, 25, "25"},
               {"padded", 25, 25, " 25 "},
               {"negative", -500, -500, "-500"},
               {"plus", 5000, 5000, "+5000"},
               {"plus padded", 25, 25, " +25"},
               {"plus twice", 9, 9, "++5"},
               {"plus minus", 9, 9, "+-5"},
               {"plus alone", 9, 9, "+"},
               {"exponent", 1000, 1000, "1e3"},
               {"huge", kMost, 3e9f, "3000000000"},
               {"huge text", kMost, 1e20f, "99999999999999999999"},
               {"low", kLeast, -3e9f, "-3000000000"},
               {"real", kMost, kMostFloat, "1e+300"},
               {"fraction", 9, 2.5f, "2.5"},
               {"fraction text", 9, 2.5f, "2.5"},
               {"word", 9, 9, "gold"},
               {"inf", 9, 9, "inf"},
               {"empty", 9, 9, ""},
               {"blob", 9, 9, "default"},
               {"null", 9, 9, "default"}};
  const SqlitePreferences prefs(file);
  // The second round repeats every read, and would double the log lines counted below if they were
  // not held back.
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      EXPECT_EQ(prefs.getInt(c.key, 9), c.asInt) << c.key;
      EXPECT_EQ(prefs.getFloat(c.key, 9), c.asFloat) << c.key;
      EXPECT_EQ(prefs.getString(c.key, "default"), c.asText) << c.key;
    }
  }
  // What means no value of its key is told once, with what it holds.
  EXPECT_EQ(log.count("cannot be read"), 8);
  for (const char* held : {"\"fraction\" (2.5)", "\"fraction text\" ('2.5')", "\"word\" ('gold')", "\"empty\" ('')"})
    EXPECT_EQ(log.count(held), 1) << held;
  EXPECT_EQ(log.count("no number and no text"), 2);
  EXPECT_FALSE(prefs.has("blob") || prefs.has("null"));
}

TEST_F(Store, EachDamagedFileIsSetAsideUntouched) {
  {
    SqlitePreferences prefs(file);
    // This many keys make the file long enough for the 4096 bytes that are overwritten at offset
    // 8192 below.
    for (int i = 0; i < 2000; ++i) prefs.setInt(std::to_string(i), i);
  }
  const std::string sound = *readFile(file);
  std::filesystem::remove(file);
  runSql("CREATE TABLE prefs(other)");
  // Four kinds of damage: a sound database with the wrong table, no database at all, a file cut in
  // half, and one with a stretch in its middle overwritten.
  const std::string damaged[] = {*readFile(file), "this is no database, but it is long enough to be taken for one",
                                 sound.substr(0, sound.size() / 2), std::string(sound).replace(8192, 4096, 4096, 'x')};

  for (int n = 1; const std::string& bytes : damaged) {
    writeFile(file, bytes);
    // The temporary closes at the end of this statement, so the value is on disk before the file
    // is opened again.
    SqlitePreferences(file).setInt("fresh", n);
    const SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.getInt("fresh"), n);
    EXPECT_FALSE(reopened.has("0"));
    // The number rises with each damaged file, so one set aside earlier is not overwritten.
    EXPECT_TRUE(readFile(folder / ("prefs.db.damaged-" + std::to_string(n))) == bytes) << n;
    EXPECT_EQ(log.count("is damaged"), n++);
  }
}

TEST_F(Store, ACommitOntoAFullDiskIsLoggedOnceAndTriedAgain) {
  SqlitePreferences prefs(file);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops to zero. The hard one stays, or the process could not raise the
  // limit again.
  const rlimit full{0, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error
  // instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  for (const char* key : {"first", "second"}) {
    prefs.setInt(key, 1);
    prefs.commit();
  }
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(log.count("not saved"), 1);
  EXPECT_EQ(prefs.getInt("first"), 1);

  // Nothing was set since the failures, so this commit has to carry over both keys from them.
  prefs.commit();
  const SqlitePreferences reader(file);
  EXPECT_TRUE(reader.has("first") && reader.has("second"));
}

TEST_F(Store, AProcessKilledInTheMiddleOfWritesLeavesWholeFramesOnly) {
  constexpr int kKeys = 200;
  int lastFrame = 0;
  for (int round = 0; round < 8; ++round) {
    int committed[2];
    ASSERT_EQ(pipe(committed), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      SqlitePreferences prefs(file);
      // Each frame gives all 200 keys the same number before one commit, so a torn frame would
      // show as mixed numbers. The loop has no end, which keeps the child out of the rest of the
      // test.
      for (int frame = lastFrame + 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key) prefs.setInt(std::to_string(key), frame);
        prefs.commit();
        // One byte after the first commit tells the parent that at least one new frame is stored.
        if (frame == lastFrame + 1 && write(committed[1], "", 1) != 1) _exit(1);
      }
    }
    // With its own write end closed, the parent's read returns instead of waiting forever if the
    // child dies early.
    close(committed[1]);
    char byte;
    EXPECT_EQ(read(committed[0], &byte, 1), 1);
    close(committed[0]);
    // The delay grows from 0 to 2590 microseconds, so the kill lands at different points of the
    // writing.
    usleep(370 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const SqlitePreferences prefs(file);
    const int frame = prefs.getInt("0");
    // Compares with the frame of the round before and stores the new one, from which the next
    // child counts on.
    ASSERT_GT(frame, std::exchange(lastFrame, frame));
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(prefs.getInt(std::to_string(key)), frame);
  }
}

TEST_F(Store, AFolderThatIsInUseOrCannotBeWrittenIsRefused) {
  {
    const DataFolder first(folder / "data");
    EXPECT_THROW(DataFolder(folder / "data"), FatalError);
  }
  EXPECT_NO_THROW(DataFolder(folder / "data"));

  // A plain file in place of a folder blocks creation even for a user whom permissions would not
  // stop.
  writeFile(folder / "file", "");
  EXPECT_THROW(DataFolder(folder / "file/data"), FatalError);
  EXPECT_THROW(SqlitePreferences(folder / "file/prefs.db"), FatalError);
}

}  // namespace
}  // namespace platform::desktop
