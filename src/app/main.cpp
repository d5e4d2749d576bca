/*
 * Turns the command line into game options, plays until the window closes, and turns an exception
 * into a message and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/desktop_game.hpp"

int main(int argc, char** argv) {
  using platform::desktop::WindowSize;

  app::GameOptions options;
  const auto takeFolder = [&](const std::string& folder) { options.dataFolder = folder; };
  const auto takeSize = [&](const std::string& size) {
    options.size = WindowSize::parse(size);
    // Thrown while the line is parsed, so a malformed size ends in the last handler before any
    // game starts.
    if (!options.size) throw CLI::ValidationError("--size", "give a width and a height, such as 540x960");
  };

  CLI::App commandLine("Pourhouse: sort the drinks, grow the bar.", "pourhouse");
  commandLine.add_option_function<std::string>("--data", takeFolder, "The folder of the saved game and the settings")
      ->type_name("DIR");
  commandLine.add_option_function<std::string>("--size", takeSize, "The size of the window")->type_name("WxH");

  try {
    commandLine.parse(argc, argv);
    app::playOnDesktop(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too, and must be caught before the general
    // handler, which would report it as a failure.
    return commandLine.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "pourhouse: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
