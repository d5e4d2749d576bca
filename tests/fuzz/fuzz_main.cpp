/*
 * Runs a fuzz target on generated inputs for a set time, or replays given files, and can shrink
 * those that fail. Checks run in forked children, so the parent outlives a crash or a hang, writes
 * down the failing input and carries on. While exploring, parent and child share a small block of
 * memory, from which the parent learns the seed that was being tried. This relies on an input
 * following from its seed and the samples alone, because the parent makes the failing input again
 * instead of receiving it.
 */
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>

#include "fuzz/targets.hpp"
#include "platform/files.hpp"
#include "platform/json.hpp"

namespace {

using platform::Json;
using test::fuzz::Target;
using Clock = std::chrono::steady_clock;

/// An input that takes longer counts as a hang.
constexpr unsigned kPatienceSeconds = 120;

/// Whether `work` ends well in a process of its own, where a crash, a sanitizer or a hang stops nothing else.
bool survives(const std::function<void()>& work) {
  // Output still buffered at the fork would be copied into the child and could then be printed
  // twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    try {
      // SIGALRM ends a process that does not handle it, so a hang shows up below as death by
      // signal.
      alarm(kPatienceSeconds);
      work();
    } catch (const std::exception& error) {
      fmt::print(stderr, "failure: {}\n", error.what());
      // _exit skips the exit handlers and the buffers that the child inherited from its parent.
      _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) fmt::print(stderr, "failure: {}\n", strsignal(WTERMSIG(status)));
  // Zero means a normal exit with code 0; a signal or any other exit code counts as failure.
  return status == 0;
}

/// Lives in memory that the child processes share.
struct Progress {
  std::uint64_t seed = 0, inputs = 0, played = 0;
};

bool explore(const Target& target, std::uint64_t firstSeed, int seconds, const std::filesystem::path& out) {
  const std::vector<std::string> samples = target.samples();
  // Writes to ordinary memory after a fork stay in the child. A shared mapping lets the parent see
  // how far the child came.
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  Progress& progress = *new (shared) Progress{.seed = firstSeed};

  const auto end = Clock::now() + std::chrono::seconds(seconds);
  // Runs in the child, through many inputs in one process, as a fork for each would be slow.
  // Returning means that time is up, which survives reports as success and which ends the loop
  // below.
  const auto goOn = [&] {
    for (; Clock::now() < end; ++progress.seed) {
      // With playEvery at 50, seeds 0, 50, 100 and so on are played as well. It must not be 0.
      const bool alsoPlay = progress.seed % target.playEvery == 0;
      // Counted before the check, so that an input that fails is included.
      ++progress.inputs;
      progress.played += alsoPlay;
      // Replaces the alarm set before, which gives each input its full time rather than the whole
      // run.
      alarm(kPatienceSeconds);
      target.check(target.inputOf(progress.seed, samples), alsoPlay);
    }
  };
  int failures = 0;
  // Stepping the seed past the failure keeps the next child from dying on it again. A child
  // started after the end returns at once.
  for (; !survives(goOn); ++progress.seed, ++failures) {
    const auto file = out / fmt::format("{}-{}.txt", target.name, progress.seed);
    platform::writeFile(file, target.inputOf(progress.seed, samples));
    fmt::print(stderr, "kept as {}\n", file.string());
  }
  fmt::print("{}: {} inputs from seed {}, {} of them played in the whole game, {} failed\n", target.name,
             progress.inputs, firstSeed, progress.played, failures);
  return failures == 0;
}

/// Drops members of a JSON object, many and then ever fewer at a time, as long as it still fails.
Json shrunk(const Target& target, Json input) {
  for (std::size_t count = input.size(); count > 1;) {
    // Rounds up, so that the last pass drops single members: 10 members are tried in groups of 5,
    // 3, 2 and 1. An object with one member or none comes back as it is.
    count = (count + 1) / 2;
    for (std::size_t first = 0; first < input.size();) {
      Json rest = input;
      rest.erase(std::next(rest.begin(), first), std::next(rest.begin(), std::min(first + count, rest.size())));
      if (survives([&] { target.check(platform::dumpJson(rest), true); })) {
        // Without these members the input passes, so they stay and the next group is tried.
        first += count;
      } else {
        // It still fails, so the smaller object is kept. first stays put, because the members that
        // followed have moved up to it.
        input = std::move(rest);
      }
    }
  }
  return input;
}

bool replay(const Target& target, const std::string& file, bool shrink) {
  const std::string input = platform::readFile(file).value();
  const bool passes = survives([&] { target.check(input, true); });
  fmt::print("{}: {}\n", file, passes ? "passes" : "fails");
  // Only a JSON object has members to drop, so other failing inputs are just reported.
  if (const Json object = platform::parseJson(input); shrink && !passes && object.is_object()) {
    fmt::print("{}\n", platform::dumpJson(shrunk(target, object)));
  }
  return passes;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, const Target*> byName;
  // The map keeps addresses, so the targets have to live on after this loop.
  for (const Target& target : test::fuzz::targets()) byName.emplace(target.name, &target);

  std::string name, out = "fuzz-failures";
  std::vector<std::string> files;
  std::uint64_t seed = 0;
  int seconds = 180;
  bool shrink = false, listSamples = false;

  CLI::App commandLine("Gives the game spoilt input, as docs/fuzzing.md describes.", "fuzz");
  // IsMember admits only names in the map, so the lookup below finds its target.
  commandLine.add_option("target", name, "The kind of input")->required()->check(CLI::IsMember(byName));
  commandLine.add_option("files", files, "Try these inputs and make no others")->check(CLI::ExistingFile);
  commandLine.add_option("--seconds", seconds, "How long to go on");
  commandLine.add_option("--seed", seed, "The seed of the first input");
  commandLine.add_option("--out", out, "The folder for inputs that fail");
  commandLine.add_flag("--shrink", shrink, "Print each file that fails with as few members as it needs to");
  commandLine.add_flag("--samples", listSamples, "Print the samples that inputs are made of");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    const Target& target = *byName.at(name);
    bool passes = true;
    if (listSamples) {
      fmt::print("{}\n", fmt::join(target.samples(), "\n"));
    } else if (files.empty()) {
      passes = explore(target, seed, seconds, out);
    }
    // Without short-circuiting, each file is replayed even after one has failed.
    for (const std::string& file : files) passes &= replay(target, file, shrink);
    return passes ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "fuzz: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
