// The tunes: the lounge trio that plays all evening, the two dances and a jingle.
#include <algorithm>
#include <cmath>
#include <string>

#include "clips.hpp"
#include "instruments.hpp"

namespace synth {
namespace {

constexpr int kBeatsPerBar = 4;

struct Bar {
  const char* chord;
  const char* bass;
  const char* melody;
};

constexpr Bar kLounge[] = {
    {"A3+C4+E4+G4", "F2:2 C2:1.5 E2:0.5", "-:0.5 A4:0.5 C5:0.5 E5:1.5 D5:0.5 C5:0.5"},
    {"F3+A3+C4+E4", "D2:2 A2:1.5 Ab2:0.5", "A4:2.5 -:0.5 F4:0.5 G4:0.5"},
    {"F3+A3+Bb3+D4", "G2:2 D2:1.5 Db2:0.5", "A4:0.5 Bb4:0.5 D5:0.5 F5:1.5 D5"},
    {"E3+A3+Bb3+D4", "C2:2 G2 Bb2", "E5:1.5 D5:1.5 -"},
    {"G3+A3+C4+E4", "A2:2 E2:1.5 Eb2:0.5", "-:0.5 C5:0.5 E5:0.5 G5:1.5 E5:0.5 C5:0.5"},
    {"F#3+A3+C4+Eb4", "D2:2 A2 F#2", "Eb5:1.5 C5:0.5 A4 F#4"},
    {"F3+A3+Bb3+D4", "G2:2 D2:1.5 G2:0.5", "G4:0.5 A4:0.5 Bb4:0.5 D5:1.5 A4"},
    {"E3+G3+Bb3+D4", "C2 E2 G2 A2", "G4:2 -:0.5 A4:0.5 C5:0.5 D5:0.5"},
    {"F3+A3+C4+D4", "Bb2 A2 F2 D2", "F5:1.5 A5:1.5 F5:0.5 D5:0.5"},
    {"F3+G3+Bb3+Db4", "Bb1 Db2 F2 G2", "G5:1.5 F5:0.5 Db5:2"},
    {"G3+A3+C4+E4", "A2 G2 E2 C2", "C5:0.5 E5 G5:1.5 E5:0.5 C5:0.5"},
    {"F#3+A3+C4+E4", "D2 E2 F#2 A2", "E5:1.5 D5:1.5 -:0.5 A4:0.5"},
    {"F3+A3+Bb3+D4", "G2 F2 D2 Db2", "Bb4:0.5 D5:0.5 F5 D5:0.5 Bb4 A4:0.5"},
    {"E3+A3+Bb3+D4", "C2 D2 E2 C2", "G4 D5 A4:0.5 G4 F4:0.5"},
    {"F3+A3+D4+G4", "F2:2 C2:1.5 F2:0.5", "A4+F4:4"},
    {"F3+G3+Bb3+D4", "G2:2 C2 E2", "-:2 D5:0.5 Bb4:0.5 G4"},
};

constexpr Bar kClub[] = {
    {"A3+D4+F4", "D2", "A4:0.75 D5:0.75 F5:0.5 E5:0.5 D5:0.5 -:0.5 A4:0.5"},
    {"Bb3+D4+F4", "Bb1", "Bb4:0.75 D5:0.75 F5:0.5 G5 F5"},
    {"A3+C4+F4", "F2", "A5:0.75 F5:0.75 C5:0.5 F5:0.5 G5:0.5 -:0.5 A5:0.5"},
    {"G3+C4+E4", "C2", "G5:0.75 E5:0.75 C5:0.5 E5 C5"},
};

// The words of `rhythm` with `notes` in place of each "x".
std::string inRhythm(std::string_view rhythm, std::string_view notes) {
  std::string line;
  for (char letter : rhythm) line += letter == 'x' ? notes : std::string_view(&letter, 1);
  return line;
}

Sound brushes(const Meter& meter, int beats) {
  Dice dice(11);
  Sound drums;
  for (int beat = 0; beat < beats; ++beat) {
    drums.add(meter.timeOf(beat), swish(dice, meter.beat * 1.1, 2200, 4200), 0.16);
    drums.add(meter.timeOf(beat), hiHat(dice, 0.07), dice.between(0.3, 0.4));
    if (beat % 2 == 0) continue;
    drums.add(meter.timeOf(beat), brushTap(dice), dice.between(0.55, 0.7));
    drums.add(meter.timeOf(beat + 0.5), hiHat(dice, 0.04), 0.26);
    if (beat % 16 == 15) drums.add(meter.timeOf(beat + 0.5), brushTap(dice), 0.45);
  }
  return drums;
}

Sound lounge() {
  const Meter meter{60.0 / 108, 0.64};
  constexpr const char* kComping[] = {"x:1.5 x:2.5", "-:0.5 x:1.5 -:0.5 x:1.5", "x:2.5 x:1.5", "x - x:0.5 x:1.5"};
  Sound band;
  Sound bass;
  int beats = 0;
  for (const Bar& bar : kLounge) {
    const double start = meter.timeOf(beats);
    band.add(start, play(electricPiano, meter, inRhythm(kComping[beats / kBeatsPerBar % 4], bar.chord)), 0.17);
    band.add(start, play(vibraphone, meter, bar.melody), 0.5);
    bass.add(start, play(uprightBass, meter, bar.bass));
    beats += kBeatsPerBar;
  }
  band.add(0, brushes(meter, beats), 0.5).reverb(0.3, 1.5);
  return band.add(0, bass, 0.5).lowPass(9000).loop(meter.timeOf(beats));
}

Sound danceDrums(const Meter& meter, int beats) {
  Dice dice(12);
  Sound drums;
  for (int beat = 0; beat < beats; ++beat) {
    const double start = meter.timeOf(beat);
    drums.add(start, kick(), 1.1).add(meter.timeOf(beat + 0.5), hiHat(dice, 0.05), 0.5);
    for (double offset : {0.25, 0.75}) drums.add(meter.timeOf(beat + offset), hiHat(dice, 0.012), 0.25);
    if (beat % 2 == 1) drums.add(start, clap(dice, 1300), 0.4).add(start + 0.012, clap(dice, 1700), 0.4);
  }
  return drums;
}

// Twice round this loop is one dance in the club.
Sound club() {
  constexpr double kLength = 8.125;
  constexpr int kBeats = std::size(kClub) * kBeatsPerBar;
  const Meter meter{kLength / kBeats};
  Sound synths;
  Sound bass;
  int beats = 0;
  for (const Bar& bar : kClub) {
    const double start = meter.timeOf(beats);
    synths.add(start, play(electricPiano, meter, inRhythm("x:0.75 x:0.75 x x:0.75 x:0.75", bar.chord)), 0.17);
    synths.add(start, play(synthPluck, meter, bar.melody), 0.42);
    bass.add(start, play(synthBass, {meter.beat / 2}, inRhythm("- x - x - x x:0.5 -:0.5 x", bar.bass)));
    beats += kBeatsPerBar;
  }
  const Sound dry = synths;
  synths.add(meter.timeOf(0.75), dry, 0.22).reverb(0.25, 1.2);
  return synths.add(0, bass, 0.5).add(0, danceDrums(meter, kBeats)).lowPass(11000).loop(kLength);
}

// The few seconds in which a bonus level's characters dance.
Sound bonusDance() {
  const Meter meter{60.0 / 132};
  Sound band = play(marimba, meter,
                    "F5:0.5 A5:0.25 C6:0.5 A5:0.25 F5:0.5 G5:0.5 Bb5:0.25 D6:0.75 Bb5:0.5 | "
                    "A5:0.5 C6:0.25 F6:0.5 C6:0.25 A5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:0.5 | F5+A5+F6");
  band.add(
      0, play(mutedHorn, {meter.beat / 2}, "- F4+A4 - F4+A4 - F4+Bb4 - F4+Bb4 - F4+A4 - F4+A4 - E4+G4 - E4+G4 F4+A4:2"),
      0.2);
  band.reverb(0.2, 0.8).add(0, play(uprightBass, meter, "F2 C3 Bb2 D3 F2 A2 C3 C2 F2"), 0.55);
  return band.add(0, danceDrums(meter, 8), 0.6).add(meter.timeOf(8), kick(), 0.7).cut(4.3);
}

Sound audioAdJingle() {
  const Meter meter{0.2};
  Sound band = play(vibraphone, meter, "C5 G5 F5 D5 A5:4");
  return band.add(0, play(electricPiano, meter, "Bb3+D4+F4:4 A3+C4+G4:4"), 0.3).reverb(0.3, 1).cut(2.2);
}

}  // namespace

std::vector<Clip> musicClips() {
  return {{"music", lounge, -13},
          {"club_music", club, -6},
          {"Girl_music", bonusDance, -6},
          {"audio_ad_jingle", audioAdJingle, -14}};
}

}  // namespace synth
