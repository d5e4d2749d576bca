/*
 * Plays the music and the named effects through separate sources, with the saved sound setting
 * read at each request. `onStart` indexes the clips by name before it starts the music, and a
 * repeated name keeps its first clip.
 */
#include "game/puzzle/sound_manager.hpp"

#include "game/puzzle/prefs_utils.hpp"

namespace game {

void SoundManager::onStart() {
  for (const engine::AudioClipPtr& clip : clips) allCips_.emplace(clip->name, clip);
  PlayMusic();
}

void SoundManager::PlayMusic() {
  if (PrefsUtils::SoundOn()) {
    audioSource->volume = 1;
    audioSource->play();
    pouring->volume = 1;
  } else {
    audioSource->stop();
    soundSource->stop();
    pouring->volume = 0;
  }
}

void SoundManager::PlayOneShot(std::string_view key, float value) {
  const auto clip = allCips_.find(key);
  if (!PrefsUtils::SoundOn() || clip == allCips_.end()) return;
  soundSource->volume = 1;
  soundSource->playOneShot(clip->second, value);
  // Lifts the mute that `StopAudio` may have left.
  pouring->volume = 1;
}

void SoundManager::StopSound() {
  soundSource->volume = 0;
  soundSource->stop();
}

void SoundManager::StopAudio() { audioSource->volume = soundSource->volume = pouring->volume = 0; }

}  // namespace game
