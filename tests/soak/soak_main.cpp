/*
 * Turns the command line into a range of seeds and the options of play, and hands `runSeeds` a
 * function that plays or kills for one seed. The exit status tells whether any seed failed.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "soak/kills.hpp"
#include "soak/processes.hpp"
#include "soak/random_player.hpp"

int main(int argc, char** argv) {
  using namespace test::soak;

  std::uint64_t first = 1, count = 1;
  int jobs = 1;
  PlayOptions options;

  CLI::App commandLine("Tries to crash, strand or rob the game; see docs/playtest.md.", "soak");
  // Fallthrough lets the common options stand after the subcommand too, as in `play --seed 7`. As
  // one subcommand is required, a `play` that was not given means `kill` below.
  commandLine.fallthrough()->require_subcommand(1);
  commandLine.add_option("--seed", first, "The first seed");
  commandLine.add_option("--count", count, "How many seeds");
  commandLine.add_option("--jobs", jobs, "How many at a time")->check(CLI::PositiveNumber);
  commandLine.add_flag("--trace", options.trace, "Print what each seed does");
  CLI::App* play = commandLine.add_subcommand("play", "Play at random");
  play->add_option("--minutes", options.minutes, "The game time of a seed");
  play->add_option("--shot", options.shot, "Save the screen at a fault, as a PNG");
  play->add_flag("--draw", options.draw, "Draw every frame, which puts the renderer and its workers to work");
  commandLine.add_subcommand("kill", "Kill the game in a win, a draw, a purchase or a download");
  CLI11_PARSE(commandLine, argc, argv);

  // The limit for play depends on `--minutes` and `--draw`, so it can only be worked out after the
  // parsing.
  const int failures =
      runSeeds(first, count, jobs, *play ? hangSecondsOf(options) : kHangSeconds,
               [&](std::uint64_t seed) { *play ? playAtRandom(seed, options) : killAndRestart(seed, options.trace); });
  fmt::print("{} of {} seeds failed\n", failures, count);
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
