/*
 * Checks the queue that takes actions from any thread and runs them on the main one during a
 * frame. Due actions run in the order they came, delayed ones wait, and waiting items outlive the
 * component that runs them. Most of the evidence is the string ran, to which an action adds its
 * letter.
 */
#include "sdk/ads/core/ads_process_cb.hpp"

#include <numeric>
#include <thread>

#include "support/world_test.hpp"

namespace zuvizi::sdk {
namespace {

class MainQueueThreads : public test::WorldTest {
 protected:
  engine::Action note(char name) {
    return engine::unowned([this, name] { ran += name; });
  }

  std::string ran;
  AdsProcessCB& queue = spawn<AdsProcessCB>();
};

TEST_F(MainQueueThreads, DueActionsRunInOrderPastWaitingOnesAndPastErrors) {
  queue.Enqueue(note('z'), 2);
  queue.Enqueue(engine::unowned([this] {
    // Added during the pass, c with 0.0004 still runs in this frame, while d with 0.001 waits for
    // the next.
    queue.Enqueue(note('d'), 0.001f);
    queue.Enqueue(note('c'), 0.0004f);
    throw std::runtime_error("one action fails");
  }));
  queue.Enqueue(nullptr);
  queue.Enqueue(note('a'), -1);
  queue.Enqueue(note('b'));
  expectedErrors = 1;

  frame();
  EXPECT_EQ(ran, "abc");
  frame();
  EXPECT_EQ(ran, "abcd");
  // A delay runs its length whatever the device's clock is set to.
  clock().jump(-3600);
  run(1.9);
  EXPECT_EQ(ran, "abcd");
  clock().jump(7200);
  frame();
  EXPECT_EQ(ran, "abcd");
  run(0.1);
  EXPECT_EQ(ran, "abcdz");
}

TEST_F(MainQueueThreads, ItemsOutliveTheComponentButNoneIsTakenWithoutOne) {
  queue.Enqueue(note('a'));
  queue.object().destroyNow();
  EXPECT_THROW(AdsProcessCB::Instance(), std::runtime_error);
  std::thread([this] { AdsProcessCB::Post(note('x')); }).join();
  EXPECT_TRUE(log.contains("dropped"));

  spawn<AdsProcessCB>();
  frame();
  EXPECT_EQ(ran, "a");
}

TEST_F(MainQueueThreads, WhatOtherThreadsPostDuringPassesRunsExactlyOnce) {
  constexpr int kEach = 500;
  std::vector<int> seen[3], expected(kEach);
  std::iota(expected.begin(), expected.end(), 0);
  std::atomic<int> posting = std::size(seen);
  std::vector<std::jthread> posters;
  for (auto& mine : seen) {
    posters.emplace_back([&] {
      for (const int n : expected) AdsProcessCB::Post(engine::unowned([&mine, n] { mine.push_back(n); }));
      --posting;
    });
  }
  while (posting > 0) frame();
  // posting reaches 0 after the last Post, so one more frame takes whatever came after the
  // previous pass.
  frame();
  EXPECT_THAT(seen, testing::Each(expected));
}

}  // namespace
}  // namespace zuvizi::sdk
