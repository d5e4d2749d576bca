/*
 * Runs work in forked copies of the test process and turns the way each ends into a pass or a
 * failure. In the parent startProcess returns the child's id at once; the child works under an
 * alarm and exits without returning to the caller. runSeeds keeps a limited number of them going.
 */
#include "soak/processes.hpp"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <system_error>

#include "support/threads.hpp"

namespace test::soak {

pid_t startProcess(const std::string& label, const std::function<void()>& work, unsigned hangSeconds) {
  // A fork copies output not yet written, and both processes would print it.
  std::fflush(nullptr);
  const pid_t process = fork();
  if (process < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (process > 0) return process;

  alarm(hangSeconds);
  int result = EXIT_SUCCESS;
  try {
    work();
  } catch (const std::exception& fault) {
    fmt::print("{}: {}\n", label, fault.what());
    result = EXIT_FAILURE;
  }
  // As a test program ends (support/program_end_test.cpp), so does each copy.
  for (const std::string& thread : awaitOtherThreadsGone(std::chrono::seconds(10))) {
    fmt::print("{}: thread {} still runs as it ends\n", label, thread);
    result = EXIT_FAILURE;
  }
  std::exit(result);
}

int runSeeds(std::uint64_t first, std::uint64_t count, int jobs, unsigned hangSeconds,
             const std::function<void(std::uint64_t)>& run) {
  std::map<pid_t, std::uint64_t> running;
  int failures = 0;
  // Goes on after the last seed has started until no child is left.
  for (std::uint64_t seed = first; seed < first + count || !running.empty();) {
    if (seed < first + count && std::ssize(running) < jobs) {
      running[startProcess(
          fmt::format("seed {}", seed), [&] { run(seed); }, hangSeconds)] = seed;
      ++seed;
      continue;
    }
    int status = 0;
    const auto ended = running.extract(wait(&status));
    // A child that this call did not start is passed over.
    if (!ended || status == 0) continue;
    ++failures;
    fmt::print("seed {} FAILED{}\n", ended.mapped(),
               WIFSIGNALED(status) ? fmt::format(": {}", strsignal(WTERMSIG(status))) : "");
  }
  return failures;
}

}  // namespace test::soak
