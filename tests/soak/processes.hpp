#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

// No game may be running in the calling process: its threads would not come along.
namespace test::soak {

/// A copy that runs longer than this in real time counts as hung, unless it is told otherwise.
inline constexpr unsigned kHangSeconds = 1800;

/// Runs `work` in a copy of this process. What it throws is printed after `label`, and the copy then ends with a
/// failure; one still running after `hangSeconds` is ended by its alarm.
pid_t startProcess(const std::string& label, const std::function<void()>& work, unsigned hangSeconds = kHangSeconds);

/// Runs each seed in a process of its own, `jobs` at a time, so that a crash or a hang costs only that seed. Prints a
/// line for each that fails, and returns their number.
int runSeeds(std::uint64_t first, std::uint64_t count, int jobs, unsigned hangSeconds,
             const std::function<void(std::uint64_t)>& run);

}  // namespace test::soak
