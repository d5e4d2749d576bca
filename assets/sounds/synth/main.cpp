/*
 * Writes every effect and tune as a WAV file into the folder named on the command line; any
 * exception ends the run with status 1.
 */
#include <exception>
#include <iostream>
#include <string>

#include "clips.hpp"

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::cerr << "usage: synth FOLDER\n";
    return 2;
  }
  for (const auto& clips : {synth::effectClips(), synth::musicClips()}) {
    for (const synth::Clip& clip : clips) {
      clip.make().normalize(clip.peak).writeWav(std::filesystem::path(argv[1]) / (std::string(clip.name) + ".wav"));
    }
  }
} catch (const std::exception& error) {
  std::cerr << "synth: " << error.what() << '\n';
  return 1;
}
