#include <gtest/gtest.h>

#include "support/threads.hpp"

namespace {

// The leak check that ends a program under the address sanitizer stops the world to read it, and can fail on a
// thread that still runs or is ending meanwhile. So every test leaves no thread behind, and the program ends only
// once each thread that has been joined has gone from the process too.
struct EveryThreadHasEnded : testing::Environment {
  void TearDown() override {
    for (const std::string& thread : test::awaitOtherThreadsGone(std::chrono::seconds(10))) {
      ADD_FAILURE() << "thread " << thread << " still runs as the tests end";
    }
  }
};

[[maybe_unused]] testing::Environment* const everyThreadHasEnded =
    testing::AddGlobalTestEnvironment(new EveryThreadHasEnded);

}  // namespace
