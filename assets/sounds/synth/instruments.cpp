/*
 * Turns formulas and written tunes into sounds. An instrument describes its wave as a function of
 * time in seconds, and the Sound constructor samples that at once and in order, so the waves may
 * capture locals by reference and carry state from one sample to the next. The noises draw from
 * the caller's dice at each sample, which makes the order of calls part of the result. Tunes go
 * through play, which asks the meter for times and the instrument for one sound per note.
 */
#include "instruments.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace synth {
namespace {

// The ratio multiplies the note's frequency, and life is the time in seconds in which the overtone
// falls to 1/e, about 37 percent.
struct Overtone {
  double ratio, level, life;
};

double sine(double cycles) { return std::sin(kTau * cycles); }
double decay(double time, double life) { return std::exp(-time / life); }
// Full while the note is held, then dying away from the moment of release. Both halves give 1 at
// that moment, so there is no jump.
double damper(double time, double held, double life) { return time < held ? 1 : decay(time - held, life); }

// Anything that is struck and rings: a few overtones, each dying at its own pace.
Sound struck(double frequency, double held, double release, std::initializer_list<Overtone> overtones) {
  // Six release lives after the damper falls, the level is e^-6, about 0.25 percent, so little is
  // lost by ending there.
  return Sound(held + release * 6, [&](double t) {
    double sum = 0;
    for (const Overtone& tone : overtones) {
      const double toneFrequency = frequency * tone.ratio;
      // Overtones near or above half the sample rate, 22050 Hz, would fold back as false tones.
      // The tenfold overtone of A6 (1760 Hz) would be at 17600 Hz and is left out.
      if (toneFrequency < 15000) sum += tone.level * decay(t, tone.life) * sine(toneFrequency * t);
    }
    return sum * damper(t, held, release);
  });
}

// A sawtooth whose harmonics fade above `brightness`, which keeps it soft and free of aliasing.
double softSaw(double frequency, double time, double brightness) {
  double sum = 0;
  for (int k = 1; k <= 24 && k * frequency < 10000; ++k) {
    // The fundamental keeps its level whatever the brightness; higher harmonics lose more. At 440
    // Hz the limit of 10000 Hz stops the sum after 22 harmonics.
    sum += sine(k * frequency * time) / k * std::exp(-(k - 1) * frequency / brightness);
  }
  return sum;
}

}  // namespace

double pitch(std::string_view note) {
  // The position in the string is the number of semitones above C, with blanks for the black keys.
  // Bb4 gives 11 - 1 = 10, one above A, hence 466.2 Hz. The letter must be a capital and the
  // octave a single digit.
  auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(note.front()));
  if (note[1] == '#') ++semitone;
  if (note[1] == 'b') --semitone;
  return 440 * std::exp2((semitone - 9) / 12.0 + (note.back() - '4'));
}

Sound electricPiano(double frequency, double held) {
  return Sound(held + 0.5, [=](double t) {
    // Added to the phase below, this bends the sine into a richer wave. Its depth falls from 1.35
    // towards 0.25, so the note starts bright and mellows.
    const double bark = (0.25 + 1.1 * decay(t, 0.22)) * sine(frequency * t);
    const double tine = 0.04 * decay(t, 0.04) * sine(frequency * 7 * t);
    return (std::sin(kTau * frequency * t + bark) + tine) * decay(t, 1.3) * damper(t, held, 0.08);
  });
}

Sound vibraphone(double frequency, double held) {
  // The tremolo moves the level between 0.72 and 1, 4.8 times a second.
  return struck(frequency, held, 0.22, {{1, 1, 1.5}, {4, 0.16, 0.28}, {10, 0.025, 0.05}}).shape([](double t) {
    return 0.86 + 0.14 * std::cos(kTau * 4.8 * t);
  });
}

Sound marimba(double frequency, double held) {
  return struck(frequency, held, 0.07, {{1, 1, 0.16}, {3.93, 0.22, 0.035}, {9.2, 0.05, 0.012}});
}

Sound glass(double frequency, double held) {
  // The overtone at 1.003 lies so close to the first that the two beat: three times a second at
  // 1000 Hz.
  return struck(frequency, held, 0.15, {{1, 1, 0.3}, {1.003, 0.3, 0.35}, {2.32, 0.24, 0.1}, {4.25, 0.08, 0.04}});
}

Sound coin(double frequency, double held) {
  return struck(frequency, held, 0.05, {{1, 1, 0.09}, {1.5, 0.4, 0.07}, {2.41, 0.22, 0.04}, {3.63, 0.1, 0.02}});
}

Sound uprightBass(double frequency, double held) {
  return struck(frequency, held * 0.88, 0.04,
                {{1, 1, 0.7}, {2, 0.62, 0.38}, {3, 0.3, 0.2}, {4, 0.16, 0.12}, {5, 0.07, 0.07}, {7, 0.03, 0.03}});
}

Sound synthBass(double frequency, double held) {
  return Sound(held + 0.1, [=](double t) {
    return softSaw(frequency, t, 160 + 700 * decay(t, 0.07)) * damper(t, held * 0.8, 0.02);
  });
}

Sound synthPluck(double frequency, double held) {
  return Sound(held + 0.3, [=](double t) {
    const double brightness = 500 + 2800 * decay(t, 0.08);
    // Two saws 0.6 percent apart drift in and out of phase, which thickens the tone; the 0.5 below
    // makes up for there being two.
    const double pair = softSaw(frequency * 0.997, t, brightness) + softSaw(frequency * 1.003, t, brightness);
    return 0.5 * pair * decay(t, 0.35) * damper(t, held * 0.8, 0.05);
  });
}

Sound mutedHorn(double frequency, double held) {
  return Sound(held + 0.3, [=](double t) {
    const double breath = (1 - decay(t, 0.025)) * damper(t, held * 0.85, 0.05);
    // Shifting the time by up to 0.16 ms, 5.5 times a second, bends the pitch by about 0.55
    // percent either way. The vibrato takes a third of a second to reach its full depth.
    const double vibrato = 0.00016 * std::min(1.0, t * 3) * sine(5.5 * t);
    // Breath sets brightness as well as level, so the horn opens as it swells.
    return softSaw(frequency, t + vibrato, 200 + 900 * breath) * breath;
  });
}

Sound kick() { return slide(130, 44, 0.24).add(0, slide(420, 120, 0.025), 0.25); }

Sound knock(double frequency) {
  return struck(frequency, 0.06, 0.02, {{1, 1, 0.028}, {1.58, 0.55, 0.018}, {2.71, 0.35, 0.011}, {4.4, 0.15, 0.006}});
}

Sound hiHat(Dice& dice, double ring) {
  Filter filter;
  return Sound(ring * 6, [&](double t) { return filter(dice.noise(), 8200, 1.3).band * decay(t, ring); });
}

Sound brushTap(Dice& dice) {
  Filter filter;
  return Sound(0.3, [&](double t) {
    const double wires = filter(dice.noise(), 3400, 0.6).band * (1 - decay(t, 0.004)) * decay(t, 0.05);
    return wires + 0.12 * sine(190 * t) * decay(t, 0.03);
  });
}

Sound clap(Dice& dice, double tone) {
  Filter filter;
  return Sound(0.12, [&](double t) { return 3 * filter(dice.noise(), tone, 1.8).band * decay(t, 0.016); });
}

Sound swish(Dice& dice, double length, double from, double to) {
  Filter filter;
  return Sound(length, [&](double t) {
    const double swell = sine(t / length / 2);
    // The colour moves by equal ratios, so both frequencies must be above zero. Halfway from 500
    // to 3500 Hz it is at 1323 Hz, not 2000.
    return filter(dice.noise(), from * std::pow(to / from, t / length), 1.2).band * swell * swell;
  });
}

Sound slide(double from, double to, double length) {
  double cycles = 0;
  return Sound(length, [&](double t) {
    // The phase is summed sample by sample because the frequency changes; multiplying the current
    // frequency by the time would give wrong pitches.
    cycles += (to + (from - to) * decay(t, length / 4)) / kSampleRate;
    return sine(cycles) * decay(t, length / 3.5);
  });
}

double Meter::timeOf(double beats) const {
  const double whole = std::floor(beats);
  const double part = beats - whole;
  // A swing of 0.5 leaves time even. With 0.6 and a beat of 0.5 s, beat 1.5 falls at 0.5 * 1.6 =
  // 0.8 s instead of 0.75.
  return beat * (whole + (part < 0.5 ? part * 2 * swing : swing + (part - 0.5) * 2 * (1 - swing)));
}

Sound play(Instrument instrument, const Meter& meter, std::string_view line) {
  constexpr double kChordSpread = 0.006;
  Sound result;
  // Seeded by the length of the text, so a line is played with the same touch each time.
  Dice touch(static_cast<unsigned>(line.size()));
  std::istringstream words{std::string(line)};
  double beat = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    const double start = meter.timeOf(beat);
    beat += colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
    // A rest is skipped only after the beat has moved on, which leaves its silence in place.
    if (word.front() == '-') continue;
    std::istringstream chord(word.substr(0, colon));
    double delay = 0;
    for (std::string note; std::getline(chord, note, '+'); delay += kChordSpread) {
      // The notes of a chord start 6 ms apart, as if rolled by a hand. The hold is a difference of
      // two meter times, so it follows the swing.
      result.add(start + delay, instrument(pitch(note), meter.timeOf(beat) - start), touch.between(0.82, 1));
    }
  }
  return result;
}

}  // namespace synth
