/*
 * Loads clips by reading only their headers, and turns the calls on a source into calls on its
 * world's Mixer, which keeps all playing state. Starting a sound needs a running source and a
 * clip, and otherwise does nothing. Stopping and querying have no such condition.
 */
#include "engine/audio/audio.hpp"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>

#include "engine/audio/mixer.hpp"
#include "engine/scene/world.hpp"
#include "platform/fatal_error.hpp"

namespace engine {
namespace {

/// From the header alone, so that a scene can hold its clips without reading them. 0 when the file is no WAV.
float wavSeconds(const std::filesystem::path& file) {
  constexpr std::size_t kHeaderSize = 44, kByteRateAt = 28;
  std::array<char, kHeaderSize> header{};
  if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return 0;
  std::uint32_t bytesPerSecond = 0;
  std::memcpy(&bytesPerSecond, &header[kByteRateAt], sizeof bytesPerSecond);
  if (std::string_view(header.data(), 4) != "RIFF" || bytesPerSecond == 0) return 0;
  // All past the first 44 bytes counts as samples: 88244 bytes at 88200 a second give 1 second.
  return float(std::filesystem::file_size(file) - kHeaderSize) / float(bytesPerSecond);
}

}  // namespace

AudioClipPtr loadAudioClip(std::string_view name) {
  const std::filesystem::path file = host().assetFolder / "sounds" / fmt::format("{}.wav", name);
  const float length = wavSeconds(file);
  // A file with a header and no samples also has length 0, and is refused here.
  if (length == 0) throw platform::FatalError(fmt::format("missing or damaged asset: {}", file.string()));
  return std::make_shared<const AudioClip>(AudioClip{std::string(name), length, file});
}

void AudioSource::play() {
  if (running() && clip) perWorld<Mixer>().play(*this, clip, 1, false);
}

void AudioSource::playInStepWith(const AudioSource& leader) {
  if (running() && clip) perWorld<Mixer>().playInStep(*this, clip, leader);
}

std::optional<double> AudioSource::playedSeconds() const { return perWorld<Mixer>().playedSeconds(*this); }

// Adds a voice beside those already sounding, whereas play() replaces the source's own clip.
void AudioSource::playOneShot(const AudioClipPtr& shot, float volumeScale) {
  if (running() && shot) perWorld<Mixer>().play(*this, shot, volumeScale, true);
}

void AudioSource::stop() { perWorld<Mixer>().stop(*this); }

bool AudioSource::isPlaying() const { return perWorld<Mixer>().isPlaying(*this); }

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

// Voices keep plain pointers to the source they follow, so these must be cleared before it goes;
// the followers play on.
void AudioSource::onDestroy() { perWorld<Mixer>().forget(*this); }

float masterVolume() { return perWorld<Mixer>().masterVolume; }

void setMasterVolume(float volume) { perWorld<Mixer>().masterVolume = volume; }

}  // namespace engine
