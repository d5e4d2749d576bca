/*
 * Records in one string which delayed actions ran and in what order, while the test moves the
 * clock.
 */
#include "game/ui/delayed_start_launcher.hpp"

#include <thread>

#include "support/world_test.hpp"

namespace game {
namespace {

class DelayedActionThreads : public test::WorldTest {
 protected:
  void schedule(char name, std::int64_t milliseconds, bool repeat = false) {
    const auto note = [this, name, main = std::this_thread::get_id()] {
      // The mark '!' replaces the name if an action runs off the thread that scheduled it.
      ran += std::this_thread::get_id() == main ? name : '!';
    };
    DelayedStartLauncher::Instance().PerformAction(engine::unowned(note), milliseconds, repeat);
  }

  std::string ran;
};

TEST_F(DelayedActionThreads, ActionsRunOnTheMainThreadWhenDueWhateverTheTimeScale) {
  engine::Time::setScale(0);
  schedule('c', 1500);
  schedule('b', 1000);
  // A negative delay is due at once and runs a single time despite the repeat flag.
  schedule('a', -1, /*repeat=*/true);
  EXPECT_EQ(ran, "");
  run(0.98);
  EXPECT_EQ(ran, "a");
  run(1);
  EXPECT_EQ(ran, "abc");
}

TEST_F(DelayedActionThreads, StopAllEndsPendingTimersButNotWhatWasHandedOver) {
  schedule('r', 200, /*repeat=*/true);
  schedule('x', 1000);
  run(0.7);
  schedule('h', 0);
  DelayedStartLauncher::Instance().StopAll();
  // The launcher still accepts work after StopAll.
  schedule('n', 100);
  run(2);
  EXPECT_EQ(ran, "rrrhn");
}

}  // namespace
}  // namespace game
