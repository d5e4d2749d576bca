// The tunes: the lounge trio that plays all evening, the two dances and a jingle.
#include <algorithm>
#include <cmath>
#include <string>

#include "clips.hpp"
#include "instruments.hpp"

namespace synth {
namespace {

constexpr int kBeatsPerBar = 4;

// One beat for every tune, so that any two of them heard at once keep time together: the club's dance lasts 16.25 s,
// which is eight bars of it (118 beats a minute).
constexpr double kBeat = 16.25 / 32;

// All the tunes keep to F major and its D minor. The lounge's four-bar phrases stand on the club's chords (D minor,
// B flat, F, C) or on chords that share three of their notes, so that the dance fits over the lounge wherever it
// joins in.
struct Bar {
  const char* chord;
  const char* bass;
  const char* melody;
};

constexpr Bar kLounge[] = {
    {"F4+A4+C5+E5", "D2:2 A2:1.5 C3:0.5", "-:0.5 A5:0.5 C6:0.5 E6:1.5 D6:0.5 C6:0.5"},
    {"F4+A4+Bb4+D5", "Bb2:2 F2:1.5 E2:0.5", "A5:2.5 -:0.5 F5:0.5 G5:0.5"},
    {"A4+C5+E5+G5", "F2:2 C2:1.5 D2:0.5", "A5:0.5 Bb5:0.5 C6:0.5 F6:1.5 E6"},
    {"E4+A4+Bb4+D5", "C2:2 G2 Bb2", "E6:1.5 D6:1.5 -"},
    {"G4+A4+C5+F5", "D2:2 A2:1.5 C3:0.5", "-:0.5 C6:0.5 E6:0.5 G6:1.5 E6:0.5 C6:0.5"},
    {"F4+A4+Bb4+D5", "G2:2 D2:1.5 E2:0.5", "D6:1.5 Bb5:0.5 A5 F5"},
    {"G4+A4+C5+E5", "A2:2 E2:1.5 D2:0.5", "G5:0.5 A5:0.5 C6:0.5 E6:1.5 C6"},
    {"E4+G4+Bb4+D5", "C2 E2 G2 C3", "G5:2 -:0.5 A5:0.5 C6:0.5 D6:0.5"},
    {"F4+A4+C5+D5", "D2 F2 A2 C3", "F6:1.5 A6:1.5 F6:0.5 D6:0.5"},
    {"F4+A4+Bb4+D5", "Bb2 A2 G2 E2", "G6:1.5 F6:0.5 D6:2"},
    {"A4+C5+E5+G5", "F2 A2 C3 D3", "C6:0.5 E6 G6:1.5 E6:0.5 C6:0.5"},
    {"E4+G4+A4+D5", "C2 E2 G2 E2", "E6:1.5 D6:1.5 -:0.5 A5:0.5"},
    {"F4+A4+C5+E5", "D2 A2 F2 A2", "A5:0.5 D6:0.5 F6 D6:0.5 A5 C6:0.5"},
    {"F4+A4+Bb4+D5", "G2 Bb2 A2 G2", "G5 D6 A5:0.5 G5 F5:0.5"},
    {"F4+A4+D5+G5", "F2:2 C2:1.5 F2:0.5", "A5+F5:4"},
    {"F4+G4+Bb4+D5", "C2:2 G2 E2", "-:2 D6:0.5 Bb5:0.5 G5"},
};

// The club's bars: a chord for the stabs and the root of the bass.
constexpr Bar kClub[] = {{"A3+D4+F4", "D2"}, {"Bb3+D4+F4", "Bb1"}, {"A3+C4+F4", "F2"}, {"G3+C4+E4", "C2"}};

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

// The tune of the game: a soft trio in the middle and the top. The low end is left to the club's bass and kick, which
// may play over it, so the upright bass keeps only its body.
Sound lounge() {
  const Meter meter{kBeat};
  constexpr const char* kComping[] = {"x:1.5 x:2.5", "-:0.5 x:1.5 -:0.5 x:1.5", "x:2.5 x:1.5", "x - x:0.5 x:1.5"};
  Sound band;
  Sound bass;
  int beats = 0;
  for (const Bar& bar : kLounge) {
    const double start = meter.timeOf(beats);
    band.add(start, play(electricPiano, meter, inRhythm(kComping[beats / kBeatsPerBar % 4], bar.chord)), 0.15);
    band.add(start, play(vibraphone, meter, bar.melody), 0.4);
    bass.add(start, play(uprightBass, meter, bar.bass));
    beats += kBeatsPerBar;
  }
  band.add(0, brushes(meter, beats), 0.5).reverb(0.3, 1.5);
  return band.add(0, bass, 0.35).highPass(110).lowPass(8000).loop(meter.timeOf(beats));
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

// Twice round this loop is one dance in the club. It brings the bass and the beat, with dark stabs below the tune that
// it plays over.
Sound club() {
  const Meter meter{kBeat};
  Sound stabs;
  Sound bass;
  int beats = 0;
  for (const Bar& bar : kClub) {
    const double start = meter.timeOf(beats);
    stabs.add(start, play(synthPluck, meter, inRhythm("x:0.75 x:0.75 x x:0.75 x:0.75", bar.chord)), 0.3);
    bass.add(start, play(synthBass, {meter.beat / 2}, inRhythm("- x - x - x x:0.5 -:0.5 x", bar.bass)));
    beats += kBeatsPerBar;
  }
  const Sound dry = stabs;
  stabs.add(meter.timeOf(0.75), dry, 0.22).reverb(0.25, 1.2).lowPass(1000);
  return stabs.add(0, bass, 0.5).add(0, danceDrums(meter, beats)).lowPass(11000).loop(meter.timeOf(beats));
}

// The few seconds in which a bonus level's characters dance, over the tune of the game.
Sound bonusDance() {
  const Meter meter{kBeat};
  Sound band = play(marimba, meter,
                    "F5:0.5 A5:0.25 C6:0.5 A5:0.25 F5:0.5 G5:0.5 Bb5:0.25 D6:0.75 Bb5:0.5 | "
                    "A5:0.5 C6:0.25 F6:0.5 C6:0.25 A5:0.5 G5:0.5 E5:0.5 | F5+A5+F6");
  band.add(0, play(mutedHorn, {meter.beat / 2}, "- F4+A4 - F4+A4 - F4+Bb4 - F4+Bb4 - F4+A4 - F4+A4 - E4+G4 F4+A4:2"),
           0.2);
  band.reverb(0.2, 0.8).add(0, play(uprightBass, meter, "F2 C3 Bb2 D3 F2 A2 C2 F2"), 0.55);
  return band.add(0, danceDrums(meter, 7), 0.6).add(meter.timeOf(7), kick(), 0.7).cut(4.3);
}

Sound audioAdJingle() {
  const Meter meter{0.2};
  Sound band = play(vibraphone, meter, "C5 G5 F5 D5 A5:4");
  return band.add(0, play(electricPiano, meter, "Bb3+D4+F4:4 A3+C4+G4:4"), 0.3).reverb(0.3, 1).cut(2.2);
}

}  // namespace

std::vector<Clip> musicClips() {
  return {{"music", lounge, -13},
          {"club_music", club, -9},
          {"Girl_music", bonusDance, -6},
          {"audio_ad_jingle", audioAdJingle, -14}};
}

}  // namespace synth
