#include "engine/audio/mixer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

#include "engine/log.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

/// What one channel plays from the moment that it starts. The main thread sets what it plays and leaves it; the card's
/// thread alone mixes it, in place of the bytes that the channel hands over, and keeps how far it has got. A track that
/// joins another takes its starting point from that one at its first mix, so that a mix run between their two starts
/// cannot put them apart.
class Track {
 public:
  Track(const Mix_Chunk& clip, bool loop, std::int64_t fromBytes, std::shared_ptr<const Track> leader,
        const std::uint64_t& mixes, bool held)
      : clip_(clip), loop_(loop), from_(fromBytes), leader_(std::move(leader)), mixes_(mixes), held_(held) {}

  /// Bytes of its clip from the start up to all that has been mixed; nothing before its first mix.
  std::optional<std::int64_t> played() const {
    const std::int64_t played = played_.load(std::memory_order_relaxed);
    return played < 0 ? std::nullopt : std::optional(played);
  }

  static void mix(int /*channel*/, void* stream, int length, void* data) {
    static_cast<Track*>(data)->mix(static_cast<Uint8*>(stream), length);
  }

  static void end(int /*channel*/, void* data) { static_cast<Track*>(data)->sounding_ = false; }

  /// A track started while the card is paused mixes silence, and has not begun, until its channel is paused too.
  void release() { held_ = false; }

 private:
  void mix(Uint8* out, int length) {
    if (held_) {
      std::memset(out, 0, static_cast<std::size_t>(length));
      return;
    }
    std::int64_t played = played_.load(std::memory_order_relaxed);
    if (played < 0) played = firstPoint();
    if (std::exchange(markedMix_, mixes_) != mixes_) mark_ = played;
    const auto size = static_cast<std::int64_t>(clip_.alen);
    for (std::int64_t done = 0, at = played; done < length;) {
      const std::int64_t point = loop_ ? at % size : at;
      const std::int64_t part = point < size ? std::min<std::int64_t>(length - done, size - point) : length - done;
      if (point < size) {
        std::memcpy(out + done, clip_.abuf + point, static_cast<std::size_t>(part));
      } else {
        std::memset(out + done, 0, static_cast<std::size_t>(part));
      }
      done += part;
      at += part;
    }
    played_.store(played + length, std::memory_order_relaxed);
  }

  /// Where the leader has got, if it still sounds, and otherwise where the main thread reckoned it would begin.
  std::int64_t firstPoint() const {
    if (!leader_ || !leader_->sounding_) return from_;
    const std::int64_t reached = leader_->reachedBefore(mixes_);
    return loop_ ? reached % static_cast<std::int64_t>(clip_.alen) : reached;
  }

  /// How far it had got before the mix under way, which may have mixed it already.
  std::int64_t reachedBefore(std::uint64_t mix) const {
    if (markedMix_ == mix) return mark_;
    const std::int64_t played = played_.load(std::memory_order_relaxed);
    return played < 0 ? from_ : played;
  }

  const Mix_Chunk& clip_;
  const bool loop_;
  const std::int64_t from_;
  const std::shared_ptr<const Track> leader_;
  const std::uint64_t& mixes_;

  std::atomic<bool> sounding_ = true;  ///< Until its channel is halted or runs out.
  std::atomic<bool> held_;
  // The card's thread alone writes these.
  std::atomic<std::int64_t> played_ = -1;
  std::uint64_t markedMix_ = ~std::uint64_t{0};  ///< The mix in which it was last mixed, and where it was before it.
  std::int64_t mark_ = 0;
};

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

  SoundCard() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * std::max(channels, 1);
    bytesPerSecond_ = double(frameBytes_) * frequency;
    Mix_RegisterEffect(MIX_CHANNEL_POST, countMix, nullptr, &mixes_);
  }

  ~SoundCard() {
    Mix_HaltChannel(-1);
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;

  /// `fromSeconds` in, or where the track on `leaderChannel` has got when this is first mixed. One started while
  /// `paused` waits, with the others, for the card to resume.
  void play(int channel, const AudioClip& clip, bool loop, double fromSeconds, int leaderChannel, bool paused) {
    Mix_HaltChannel(channel);  // Which also takes away the track that it had.
    auto& track = tracks_[channel];
    track = nullptr;
    Mix_Chunk*& chunk = chunks_[clip.file];
    if (!chunk) chunk = Mix_LoadWAV(clip.file.c_str());
    if (!chunk) return;
    const auto from = frameBytes_ * static_cast<std::int64_t>(fromSeconds * bytesPerSecond_ / frameBytes_);
    track = std::make_shared<Track>(*chunk, loop, from, leaderChannel >= 0 ? tracks_[leaderChannel] : nullptr, mixes_,
                                    paused);
    Mix_RegisterEffect(channel, Track::mix, Track::end, track.get());
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Starting a channel unpauses it, so the track holds itself until the channel is paused again.
    if (paused) {
      Mix_Pause(channel);
      track->release();
    }
  }

  /// How far the track on the channel has got in its clip, by what has been mixed; nothing before its first mix.
  std::optional<double> playedSeconds(int channel) const {
    const auto played = tracks_[channel] ? tracks_[channel]->played() : std::nullopt;
    return played ? std::optional(double(*played) / bytesPerSecond_) : std::nullopt;
  }

  void setVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

 private:
  static void countMix(int /*channel*/, void* /*stream*/, int /*length*/, void* mixes) {
    ++*static_cast<std::uint64_t*>(mixes);
  }

  std::int64_t frameBytes_ = 2;
  double bytesPerSecond_ = 2.0 * kSampleRate;
  std::uint64_t mixes_ = 0;  ///< Mixes finished, counted on the card's thread.
  std::map<std::filesystem::path, Mix_Chunk*> chunks_;
  std::array<std::shared_ptr<Track>, kChannels> tracks_;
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

void Mixer::play(const AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot) {
  start(source, clip, volumeScale, oneShot, nullptr);
  if (!oneShot) rejoinFollowersOf(source);
}

void Mixer::playInStep(const AudioSource& source, const AudioClipPtr& clip, const AudioSource& leader) {
  if (&leader == &source) return play(source, clip, 1, false);
  start(source, clip, 1, false, &leader);
  rejoinFollowersOf(source);
}

void Mixer::start(const AudioSource& source, const AudioClipPtr& clip, float volumeScale, bool oneShot,
                  const AudioSource* leader) {
  double fromSeconds = 0;
  int leaderChannel = -1;
  if (const Voice* led = leader ? ownVoice(*leader) : nullptr) {
    fromSeconds = std::fmod(played(*led), double(clip->length));
    leaderChannel = led->channel;
  }
  if (!oneShot) stopIf([&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
  // The card is opened at the first sound, so that it does not hold up the first frame.
  if (std::exchange(useSoundCard, false)) card_ = SoundCard::open();

  const Voice voice{&source, clip,        volumeScale, oneShot,      !oneShot && source.loop,
                    leader,  fromSeconds, silentNow(), freeChannel()};
  voices_.push_back(voice);
  if (!card_ || voice.channel < 0) return;
  card_->setVolume(voice.channel, loudness(voice));
  card_->play(voice.channel, *clip, voice.loop, fromSeconds, leaderChannel, paused_);
}

// A piece that keeps in step with this one joins it again where it now begins, and so in turn does each piece that
// follows that one. Each joins once, so that pieces that follow each other in a ring cannot start each other forever.
void Mixer::rejoinFollowersOf(const AudioSource& leader) {
  std::vector<const AudioSource*> joined{&leader};
  for (std::size_t next = 0; next < joined.size(); ++next) {
    const AudioSource& led = *joined[next];
    std::vector<std::pair<const AudioSource*, AudioClipPtr>> followers;
    for (const Voice& voice : voices_) {
      if (voice.leader == &led && !voice.oneShot && std::ranges::find(joined, voice.source) == joined.end())
        followers.emplace_back(voice.source, voice.clip);
    }
    for (const auto& [source, clip] : followers) {
      start(*source, clip, 1, false, &led);
      joined.push_back(source);
    }
  }
}

void Mixer::stop(const AudioSource& source) {
  stopIf([&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::forget(const AudioSource& source) {
  for (Voice& voice : voices_) {
    if (voice.leader == &source) voice.leader = nullptr;
  }
}

bool Mixer::isPlaying(const AudioSource& source) const {
  return std::ranges::find(voices_, &source, &Voice::source) != voices_.end();
}

const Mixer::Voice* Mixer::ownVoice(const AudioSource& source) const {
  const auto own =
      std::ranges::find_if(voices_, [&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
  return own == voices_.end() ? nullptr : &*own;
}

std::optional<double> Mixer::playedSeconds(const AudioSource& source) const {
  const Voice* own = ownVoice(source);
  return own ? std::optional(played(*own)) : std::nullopt;
}

double Mixer::played(const Voice& voice) const {
  if (card_ && voice.channel >= 0) return card_->playedSeconds(voice.channel).value_or(voice.fromSeconds);
  return voice.fromSeconds + silentNow() - voice.startedAt;
}

double Mixer::silentNow() const { return (paused_ ? pausedAt_ : host().clock.steadySeconds()) - pausedFor_; }

void Mixer::update() {
  // A voice that has run out is only forgotten: the card ends its channel itself.
  std::erase_if(voices_, [&](const Voice& voice) { return !voice.loop && played(voice) >= voice.clip->length; });
  for (const Voice& voice : voices_) {
    if (card_ && voice.channel >= 0) card_->setVolume(voice.channel, loudness(voice));
  }
}

void Mixer::setPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  const double now = host().clock.steadySeconds();
  paused ? void(pausedAt_ = now) : void(pausedFor_ += now - pausedAt_);
  if (card_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace engine
