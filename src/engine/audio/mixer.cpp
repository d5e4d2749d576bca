#include "engine/audio/mixer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "engine/log.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

}  // namespace

class SoundCard {
 public:
  static std::unique_ptr<SoundCard> open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
        Mix_AllocateChannels(kChannels);
        return std::make_unique<SoundCard>();
      }
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log("no sound card, so the game is silent: {}", SDL_GetError());
    return nullptr;
  }

  ~SoundCard() {
    Mix_HaltChannel(-1);
    for (Turned& turned : turned_) turned.release();
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void play(int channel, const AudioClip& clip, bool loop, double fromSeconds) {
    Mix_Chunk*& chunk = chunks_[clip.file];
    if (!chunk) chunk = Mix_LoadWAV(clip.file.c_str());
    if (!chunk) return;
    Turned& turned = turned_[channel];
    turned.release();
    const std::size_t from = frameBytes() * static_cast<std::size_t>(fromSeconds * kSampleRate);
    if (from == 0 || from >= chunk->alen) {
      Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
      return;
    }
    // The clip turned about that point: looped, it goes on just as the clip itself would have from there.
    turned.bytes.assign(chunk->abuf + from, chunk->abuf + chunk->alen);
    if (loop) turned.bytes.insert(turned.bytes.end(), chunk->abuf, chunk->abuf + from);
    turned.chunk = Mix_QuickLoad_RAW(turned.bytes.data(), static_cast<Uint32>(turned.bytes.size()));
    if (turned.chunk) Mix_PlayChannel(channel, turned.chunk, loop ? -1 : 0);
  }

  void setVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

 private:
  /// A clip begun part of the way in, which its channel holds until it plays something else.
  struct Turned {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;

    void release() {
      if (chunk) Mix_FreeChunk(chunk);  // Which also halts the channel that plays it.
      chunk = nullptr;
      bytes.clear();
    }
  };

  /// Whole frames of the card's own format, so that a turned clip never splits a sample.
  static std::size_t frameBytes() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * std::max(channels, 1));
  }

  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
  std::array<Turned, kChannels> turned_;
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

template <class Test>
void Mixer::stopIf(Test test) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (!test(voice)) return false;
    if (card_ && voice.channel >= 0) Mix_HaltChannel(voice.channel);
    return true;
  });
}

int Mixer::freeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (std::ranges::find(voices_, channel, &Voice::channel) == voices_.end()) return channel;
  }
  return -1;
}

float Mixer::loudness(const Voice& voice) const {
  return (voice.source->ignoresMasterVolume ? 1 : masterVolume) * voice.source->volume * voice.volumeScale;
}

void Mixer::play(const AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot,
                 double fromSeconds) {
  if (!oneShot) stopIf([&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
  // The card is opened at the first sound, so that it does not hold up the first frame.
  if (std::exchange(useSoundCard, false)) card_ = SoundCard::open();

  fromSeconds = std::clamp(fromSeconds, 0.0, double(clip->length));
  const double startTime = Time::unscaledNow() - fromSeconds;
  const Voice voice{&source,      volumeScale, oneShot, !oneShot && source.loop, startTime, startTime + clip->length,
                    freeChannel()};
  voices_.push_back(voice);
  if (!card_ || voice.channel < 0) return;
  card_->setVolume(voice.channel, loudness(voice));
  card_->play(voice.channel, *clip, voice.loop, fromSeconds);
}

void Mixer::stop(const AudioSource& source) {
  stopIf([&](const Voice& voice) { return voice.source == &source; });
}

bool Mixer::isPlaying(const AudioSource& source) const {
  return std::ranges::find(voices_, &source, &Voice::source) != voices_.end();
}

std::optional<double> Mixer::playedSeconds(const AudioSource& source) const {
  const auto own =
      std::ranges::find_if(voices_, [&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
  if (own == voices_.end()) return std::nullopt;
  return Time::unscaledNow() - own->startTime;
}

void Mixer::update() {
  // A voice that has run out is only forgotten: the card may still be playing its last moment.
  std::erase_if(voices_, [](const Voice& voice) { return !voice.loop && Time::unscaledNow() >= voice.endTime; });
  for (const Voice& voice : voices_) {
    if (card_ && voice.channel >= 0) card_->setVolume(voice.channel, loudness(voice));
  }
}

void Mixer::setPaused(bool paused) {
  if (card_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace engine
