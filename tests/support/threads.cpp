#include "support/threads.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace test {
namespace {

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

}  // namespace

std::vector<std::string> awaitOtherThreadsGone(std::chrono::milliseconds patience) {
#ifdef __SANITIZE_THREAD__
  // The thread sanitizer keeps a thread of its own for as long as the process runs, and checks for no leaks.
  return {};
#endif
  std::vector<std::string> others = otherThreads();
  for (const auto end = std::chrono::steady_clock::now() + patience;
       !others.empty() && std::chrono::steady_clock::now() < end; others = otherThreads()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return others;
}

}  // namespace test
