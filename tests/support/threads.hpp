#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace test {

/// Waits, `patience` at most, until the calling thread is the only one of the process, and returns the others that
/// are still there, each as its id and name. A thread that has been joined can stay a moment longer, while it ends.
/// Under the thread sanitizer there are none to wait for.
std::vector<std::string> awaitOtherThreadsGone(std::chrono::milliseconds patience);

}  // namespace test
