// The effects. Whatever has a pitch is in F major, like the music that it is heard over.
#include <algorithm>
#include <cmath>

#include "clips.hpp"
#include "instruments.hpp"

namespace synth {
namespace {

// Held for 0.05 s, the glass would ring on to 0.95 s, so the cut keeps only the first 0.35 s and
// fades from 0.28 s on.
Sound tubeLifted() { return glass(pitch("C6"), 0.05).add(0, slide(420, 760, 0.07), 0.7).cut(0.35); }

Sound pourRefused() { return play(marimba, {0.09}, "D4 A3:2").add(0, knock(240), 0.3).lowPass(1800).cut(0.4); }

// Bubbles in a filling vessel: their pitch climbs as the air above the liquid shrinks.
Sound pouring() {
  constexpr double kLength = 1.4;
  // The fixed seed makes the same draws at each run. The loops and the swish below share these
  // dice, so one more draw anywhere changes whatever follows it.
  Dice dice(1);
  Sound sound;
  // The bubbles. Before the random factor they start at 290 Hz and reach 290 + 300 * 1.4 = 710 Hz
  // at the end.
  for (double t = 0; t < kLength; t += dice.between(0.065, 0.11)) {
    const double frequency = (290 + 300 * t) * dice.between(0.9, 1.12);
    sound.add(t, slide(frequency, frequency * 1.7, 0.1), dice.between(0.6, 1));
  }
  // A second, much denser layer of quieter and shorter blips, about one every 13 ms, fills the
  // gaps between the bubbles.
  for (double t = 0; t < kLength; t += dice.between(0.004, 0.022)) {
    const double frequency = dice.between(700, 2300) * (1 + 0.3 * t);
    sound.add(t, slide(frequency, frequency * 1.35, dice.between(0.015, 0.04)), dice.between(0.04, 0.24));
  }
  return sound.add(0, swish(dice, kLength, 1100, 2400), 0.2).reverb(0.15, 0.3).cut(kLength);
}

Sound tubeCompleted() {
  Sound sound = slide(240, 880, 0.07);
  return sound.add(0.07, play(glass, {0.065}, "F5 A5 C6 F6:4"), 0.55).reverb(0.25, 0.8).cut(0.95);
}

Sound applause() {
  Dice dice(2);
  Sound crowd;
  // Tone and pace are drawn once for each person, so the claps of one stay alike while the sixteen
  // drift apart.
  for (int person = 0; person < 16; ++person) {
    const double tone = dice.between(800, 2200);
    const double pace = dice.between(0.17, 0.27);
    for (double t = dice.between(0, 0.35); t < 2.3; t += pace * dice.between(0.9, 1.1)) {
      // The crowd is at full strength until 1.1 s and then thins out evenly. Since the loop ends
      // at 2.3 s, the factor stays above zero: at the last it is 0.1 / 1.3, or 0.08.
      crowd.add(t, clap(dice, tone), dice.between(0.4, 1) * std::min(1.0, (2.4 - t) / 1.3));
    }
  }
  const Meter meter{0.11};
  Sound sound = play(mutedHorn, meter, "C4 F4 A4 C5:2 A4 F4+A4+C5+F5:7").add(0, crowd.lowPass(5000), 0.55);
  // Beat 6 is where the horns reach their last chord (3 + 2 + 1 beats before it), so the glass
  // must move with that line.
  return sound.add(meter.timeOf(6), play(glass, {0.05}, "F6 A6 C7:5"), 0.35).reverb(0.3, 1).cut(2.5);
}

Sound levelGivenUp() { return play(electricPiano, {0.15}, "C5 A4 G4 D4+F4:3").reverb(0.2, 0.7).cut(1); }

Sound coinShower() {
  Dice dice(3);
  Sound sound;
  for (double t = 0; t < 0.6; t += dice.between(0.025, 0.06)) {
    // The shower thins from full level at the start to 0.4 of it at 0.6 s.
    sound.add(t, coin(dice.between(1900, 3300), 0.1), dice.between(0.5, 1) * (1 - t));
  }
  return sound.reverb(0.2, 0.5).cut(0.9);
}

Sound coinLanded() { return coin(pitch("A6"), 0.06).cut(0.18); }

Sound barFilling() { return play(marimba, {0.075}, "F4 G4 A4 C5 D5 F5 G5 A5 C6 D6 F6:3").reverb(0.25, 0.6).cut(1.2); }

Sound chestOpened() {
  Dice dice(4);
  Sound sound = knock(520).add(0.07, knock(190), 1.3).add(0.08, swish(dice, 0.3, 500, 3500), 0.6);
  return sound.add(0.24, play(glass, {0.05}, "A5 D6 F6+A6:6"), 0.45).reverb(0.25, 0.7).cut(1.05);
}

// The box swells for 0.3 s and then bursts.
Sound giftOpened() {
  Dice dice(5);
  // The swish lasts beyond 0.3 s, so that the burst of thud and clap covers its end.
  Sound sound = swish(dice, 0.36, 300, 2600).add(0.3, slide(520, 110, 0.12), 1.3).add(0.3, clap(dice, 1500), 0.6);
  return sound.add(0.34, play(vibraphone, {0.055}, "Bb4 D5 F5 A5 C6 F5+A5+F6:8"), 0.33).reverb(0.3, 0.9).cut(1.5);
}

Sound drawTick() { return marimba(pitch("G5"), 0.02).add(0, knock(1100), 0.4).cut(0.1); }

Sound prizeWon() {
  Sound sound = play(synthPluck, {0.085}, "F4 C5 F5 G5 C5+F5+A5:6");
  // The glass enters with the plucked chord, after four notes of 0.085 s, which makes 0.34 s.
  return sound.add(0.34, play(glass, {0.07}, "A6 F6 C7:4"), 0.4).reverb(0.3, 0.8).cut(1.2);
}

Sound decorationPlaced() {
  Dice dice(6);
  Sound sound = swish(dice, 0.2, 2600, 500).add(0.13, slide(170, 520, 0.2), 1.2);
  return sound.add(0.22, play(glass, {0.08}, "D6 G6:3"), 0.3).reverb(0.2, 0.6).cut(0.8);
}

Sound tableBuilt() {
  Sound sound = knock(300).add(0.14, knock(330), 0.9).add(0.28, knock(370));
  return sound.add(0.44, play(marimba, {0.08}, "C5 F5+A5:4"), 0.5).reverb(0.2, 0.5).cut(0.95);
}

// A till: the drawer, then its bell.
Sound earningsCollected() {
  Dice dice(7);
  Sound sound = brushTap(dice).add(0, knock(700), 0.6);
  // The bell falls on the second coin, 0.07 + 0.08 = 0.15 s, and has its pitch.
  return sound.add(0.07, play(coin, {0.08}, "C6 F6:4")).add(0.15, glass(pitch("F6"), 0.3), 0.5).cut(0.65);
}

}  // namespace

std::vector<Clip> effectClips() {
  // The peak is applied to the finished clip, so the gains inside the functions above set only the
  // balance between layers, not how loud a clip is.
  return {
      {"ConnectingPeople", tubeLifted, -12}, {"merge_failed", pourRefused, -11},  {"pour", pouring, -10},
      {"no_coc", tubeCompleted, -9},         {"FinishWinApplause", applause, -5}, {"lose", levelGivenUp, -10},
      {"CoinsAdd", coinShower, -11},         {"money_pickup_1", coinLanded, -19}, {"ChestFill", barFilling, -11},
      {"open_chest", chestOpened, -9},       {"Moqua", giftOpened, -7},           {"random", drawTick, -15},
      {"UpgradeLevelUP", prizeWon, -7},      {"spawn", decorationPlaced, -9},     {"BuildSound 1", tableBuilt, -8},
      {"collected", earningsCollected, -11},
  };
}

}  // namespace synth
