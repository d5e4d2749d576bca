#pragma once

#include <string_view>

#include "sound.hpp"

namespace synth {

// The frequency of a note such as "A4", "Bb2" or "F#5".
double pitch(std::string_view note);

// Pitched instruments: a frequency, and how long the note is held.
using Instrument = Sound (*)(double frequency, double held);
Sound electricPiano(double frequency, double held);
Sound vibraphone(double frequency, double held);
Sound marimba(double frequency, double held);
Sound glass(double frequency, double held);
Sound coin(double frequency, double held);
Sound uprightBass(double frequency, double held);
Sound synthBass(double frequency, double held);
Sound synthPluck(double frequency, double held);
Sound mutedHorn(double frequency, double held);

// Drums and noises. The dice make no two strokes quite alike.
Sound kick();
Sound knock(double frequency);
Sound hiHat(Dice& dice, double ring);
Sound brushTap(Dice& dice);
Sound clap(Dice& dice, double tone);
// Noise that swells and fades while its colour moves between two frequencies.
Sound swish(Dice& dice, double length, double from, double to);
// A sine that slides between two frequencies as it dies away: a bubble when it rises, a thud when it falls.
Sound slide(double from, double to, double length);

// Where the steps of a tune fall in time.
struct Meter {
  double beat;         // seconds
  double swing = 0.5;  // how far into a beat its second half starts
  double timeOf(double beats) const;
};

// Plays a line such as "A4:1.5 C5:0.5 -:1 F4+A4+C5:2": notes, rests and chords, each with its length in beats. A word
// without a length lasts one beat, and "|" is only for the reader.
Sound play(Instrument instrument, const Meter& meter, std::string_view line);

}  // namespace synth
