/*
 * Keeps a signal as a row of doubles and edits it in place. The editing methods return the sound
 * itself, so they chain, and their order matters: an echo added before a cut is trimmed by it, one
 * added after rings on. Samples may exceed 1 while sounds are mixed; normalize has to bring them
 * into range before writeWav turns them into 16-bit numbers.
 */
#include "sound.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>

namespace synth {
namespace {

constexpr double kAttack = 0.002;
constexpr double kRelease = 0.012;

size_t samplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
double timeOf(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

// Rises from 0 to 1 with a level slope at both ends, and holds those values outside that range. A
// quarter of the way gives 0.16.
double ramp(double position) {
  const double x = std::clamp(position, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// Adds to `out` the echoes of one wall, each duller than the last.
void addEchoes(const std::vector<double>& in, std::vector<double>& out, double delay, double decay) {
  // A ring of samples: the slot at i still holds what was written one delay ago, and must be read
  // before it is overwritten. The delay has to be at least one sample long.
  std::vector<double> line(samplesIn(delay));
  // Chosen so that the echoes are down to a thousandth (-60 dB) after `decay` seconds. With a
  // delay of 0.05 s and a decay of 1 s there are 20 rounds, each keeping 0.71.
  const double feedback = std::pow(0.001, delay / decay);
  double damped = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    double& slot = line[i % line.size()];
    out[i] += slot;
    // A simple low-pass inside the loop, so the highs lose more on every round.
    damped += 0.55 * (slot - damped);
    slot = in[i] + damped * feedback;
  }
}

// Smears the echoes in time without colouring them.
void diffuse(std::vector<double>& signal, double delay) {
  std::vector<double> line(samplesIn(delay));
  for (size_t i = 0; i < signal.size(); ++i) {
    double& slot = line[i % line.size()];
    // An all-pass: the same 0.6 feeds back here and is subtracted below, which keeps all
    // frequencies equally strong. The two must stay equal.
    const double fed = signal[i] + 0.6 * slot;
    signal[i] = slot - 0.6 * fed;
    slot = fed;
  }
}

void writeLittleEndian(std::ostream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Sound::Sound(double length, const std::function<double(double)>& wave) : samples_(samplesIn(length)) {
  for (size_t i = 0; i < samples_.size(); ++i) {
    const double time = timeOf(i);
    samples_[i] = wave(time) * ramp(time / kAttack) * ramp((length - time) / kRelease);
  }
}

Sound& Sound::add(double at, const Sound& other, double gain) {
  const size_t start = samplesIn(at);
  samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
  for (size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += other.samples_[i] * gain;
  return *this;
}

Sound& Sound::shape(const std::function<double(double)>& gain) {
  for (size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(timeOf(i));
  return *this;
}

Sound& Sound::lowPass(double cutoff) {
  Filter filter;
  for (double& sample : samples_) sample = filter(sample, cutoff).low;
  return *this;
}

Sound& Sound::highPass(double cutoff) {
  Filter filter;
  for (double& sample : samples_) sample = filter(sample, cutoff).high;
  return *this;
}

Sound& Sound::reverb(double wet, double decay) {
  // The tail needs its room first, since the echoes are computed only as far as the signal
  // reaches.
  samples_.resize(samples_.size() + samplesIn(decay));
  std::vector<double> room(samples_.size());
  // The walls work side by side, each hearing the dry signal; their unequal delays keep the echoes
  // from falling together. The diffusers then follow one another on the sum.
  for (double delay : {0.0271, 0.0313, 0.0367, 0.0419, 0.0463, 0.0521}) addEchoes(samples_, room, delay, decay);
  for (double delay : {0.0113, 0.0059, 0.0023}) diffuse(room, delay);
  for (size_t i = 0; i < room.size(); ++i) samples_[i] += room[i] * wet / 3;
  return *this;
}

Sound& Sound::cut(double length) {
  // A sound shorter than `length` is padded with silence.
  samples_.resize(samplesIn(length));
  return shape([length](double time) { return ramp((length - time) / (length / 5)); });
}

Sound& Sound::loop(double length) {
  const size_t count = samplesIn(length);
  // With a count of 100, sample 250 lands on 50, so a tail longer than the loop wraps more than
  // once.
  for (size_t i = count; i < samples_.size(); ++i) samples_[i % count] += samples_[i];
  samples_.resize(count);
  return *this;
}

Sound& Sound::normalize(double level) {
  const double offset = std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
  double peak = 0;
  // The offset is taken off inside this expression, so the peak is that of the centred signal. It
  // must not be zero: the sound needs to be neither empty nor silent.
  for (double& sample : samples_) peak = std::max(peak, std::abs(sample -= offset));
  const double gain = std::pow(10, level / 20) / peak;
  for (double& sample : samples_) sample *= gain;
  return *this;
}

void Sound::writeWav(const std::filesystem::path& path) const {
  std::ofstream out;
  // Set before opening, so that a failure to open throws too.
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(path, std::ios::binary);
  const auto dataBytes = static_cast<uint32_t>(samples_.size() * 2);
  out << "RIFF";
  // The 36 bytes are what follows this field before the samples: 4 for WAVE, 24 for the format
  // chunk and 8 for the data header.
  writeLittleEndian(out, 36 + dataBytes, 4);
  out << "WAVEfmt ";
  writeLittleEndian(out, 16, 4);               // size of this chunk
  writeLittleEndian(out, 1, 2);                // PCM
  writeLittleEndian(out, 1, 2);                // channels
  writeLittleEndian(out, kSampleRate, 4);      // frames a second
  writeLittleEndian(out, kSampleRate * 2, 4);  // bytes a second
  writeLittleEndian(out, 2, 2);                // bytes a frame
  writeLittleEndian(out, 16, 2);               // bits a sample
  out << "data";
  writeLittleEndian(out, dataBytes, 4);
  // The two low bytes of a negative number, once made unsigned, are its 16-bit two's complement.
  for (double sample : samples_) writeLittleEndian(out, static_cast<uint32_t>(std::lround(sample * 32767)), 2);
  // Closing here lets a failed final flush throw; the destructor would swallow it.
  out.close();
}

Filter::Output Filter::operator()(double input, double frequency, double resonance) {
  // The frequency must stay below half the sample rate, where the tangent runs off to infinity.
  const double g = std::tan(std::numbers::pi * frequency / kSampleRate);
  const double damping = 1 / resonance;
  // High, band and low depend on one another within the same sample, so high is solved for first
  // and the others follow from it.
  const double high = (input - (damping + g) * band_ - low_) / (1 + g * (damping + g));
  const double band = g * high + band_;
  const double low = g * band + low_;
  band_ = band + g * high;
  low_ = low + g * band;
  // Scaling by the damping gives the band a gain of 1 at its centre, whatever the resonance.
  return {low, band * damping, high};
}

}  // namespace synth
