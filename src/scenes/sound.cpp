/*
 * Makes the object that plays sound, with separate sources for the looping music, the effects and
 * the pouring.
 */
#include "scenes/sound.hpp"

#include "game/puzzle/sound_manager.hpp"

namespace scenes {

void buildSound(MainScene& /*scene*/) {
  using engine::AudioSource;
  using engine::loadAudioClip;

  engine::Object& object = engine::Object::create("Sound");
  auto& sound = object.add<game::SoundManager>();
  sound.audioSource = object.add<AudioSource>(loadAudioClip("music"), /*looping=*/true);
  sound.soundSource = object.add<AudioSource>();
  sound.pouring = object.add<AudioSource>(loadAudioClip("pour"));
  // The clips keep the order of `kAll`.
  for (const std::string_view name : game::Sfx::kAll) sound.clips.push_back(loadAudioClip(name));
}

}  // namespace scenes
