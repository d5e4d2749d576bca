/*
 * Plays the game by commands from standard input: main fills the options from the command line,
 * starts a Driver on the data folder, prints an answer for each line it reads and quits the driver
 * when the input ends. The two parsers throw for a text they cannot take, which ends in main's
 * last handler with EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "play/commands.hpp"

namespace {

// Exactly six conversions must succeed. The trailing %c makes a seventh as soon as anything
// follows the seconds, so 2027-03-01T10:00:00Z is refused.
std::int64_t parseClock(const std::string& text) {
  platform::DateTime time;
  char excess;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &time.year, &time.month, &time.day, &time.hour,
                  &time.minute, &time.second, &excess) == 6) {
    // A reading that is not on the calendar comes back as another.
    const auto again = platform::DateTime::fromMillis(time.toMillis());
    const auto fields = [](auto& t) { return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second); };
    if (fields(again) == fields(time)) return time.toMillis();
  }
  throw CLI::ValidationError("--clock", "give a time such as 2027-03-01T10:00:00");
}

platform::Display parseSize(const std::string& text) {
  if (const auto size = platform::desktop::WindowSize::parse(text)) return platform::desktop::displayOf(*size);
  throw CLI::ValidationError("--size", "give a width and a height, such as 540x960");
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataFolder;
  test::DriverOptions options;

  CLI::App commandLine("Plays the game on a virtual clock, by the commands of docs/playtest.md.", "playtest");
  commandLine.add_option("--data", dataFolder, "The data folder")->required();
  commandLine.add_option("--seed", options.seed, "The seed of every random draw");
  commandLine.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.display = parseSize(text); }, "The screen, as WxH");
  commandLine.add_option_function<std::string>(
      "--clock", [&](const std::string& text) { options.startMillis = parseClock(text); }, "The time at the start");
  // The leading ! makes the flag store false, so giving --no-render turns options.render off.
  commandLine.add_flag("!--no-render", options.render, "Open no GL context");
  commandLine.add_option("--draw-every", options.drawEvery, "Draw every Nth frame; with 0, only for a shot");

  try {
    commandLine.parse(argc, argv);
    test::Driver driver(dataFolder, options);
    // std::endl flushes, so a program at the other end of a pipe has its answer before it writes
    // the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << test::answerCommand(driver, line) << std::endl;
    driver.quit();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // CLI::Success, which --help throws, is itself a std::exception, so its handler has to come
    // before the general one.
    return commandLine.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
