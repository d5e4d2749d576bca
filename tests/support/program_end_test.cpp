#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// The other threads of this process, each with its name.
std::vector<std::string> otherThreads() {
  std::vector<std::string> others;
  std::error_code unreadable;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", unreadable)) {
    if (task.path().filename() == std::to_string(gettid())) continue;
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    others.push_back(task.path().filename().string() + " " + name);
  }
  return others;
}

// The leak check that ends a program under the address sanitizer stops the world to read it, and can fail on a
// thread that still runs or is ending meanwhile. So every test leaves no thread behind, and the program ends only
// once each thread that has been joined has gone from the process too.
struct EveryThreadHasEnded : testing::Environment {
  void TearDown() override {
    std::vector<std::string> others = otherThreads();
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         !others.empty() && std::chrono::steady_clock::now() < end; others = otherThreads()) {
      std::this_thread::sleep_for(10ms);
    }
    for (const std::string& thread : others) ADD_FAILURE() << "thread " << thread << " still runs as the tests end";
  }
};

[[maybe_unused]] testing::Environment* const everyThreadHasEnded =
    testing::AddGlobalTestEnvironment(new EveryThreadHasEnded);

}  // namespace
