#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.hpp"

namespace game {

/// The names of the effect clips.
namespace Sfx {

inline constexpr std::string_view kSelectTube = "ConnectingPeople";
inline constexpr std::string_view kRefusePour = "merge_failed";
inline constexpr std::string_view kApplause = "FinishWinApplause";
inline constexpr std::string_view kBonusDance = "Girl_music";
inline constexpr std::string_view kTubeComplete = "no_coc";
inline constexpr std::string_view kRestart = "lose";
inline constexpr std::string_view kCoinsAdded = "CoinsAdd";
inline constexpr std::string_view kCoinArrives = "money_pickup_1";
inline constexpr std::string_view kChestFill = "ChestFill";
inline constexpr std::string_view kOpenChest = "open_chest";
inline constexpr std::string_view kOpenGift = "Moqua";
inline constexpr std::string_view kDrawHop = "random";
inline constexpr std::string_view kDrawPrize = "UpgradeLevelUP";
inline constexpr std::string_view kSpawnDecoration = "spawn";
inline constexpr std::string_view kUpgradeTable = "BuildSound 1";
inline constexpr std::string_view kCollectEarnings = "collected";

inline constexpr std::string_view kAll[] = {
    kSelectTube, kRefusePour, kApplause, kBonusDance, kTubeComplete, kRestart,         kCoinsAdded,   kCoinArrives,
    kChestFill,  kOpenChest,  kOpenGift, kDrawHop,    kDrawPrize,    kSpawnDecoration, kUpgradeTable, kCollectEarnings};

}  // namespace Sfx

/// The music and the effects, behind the one sound setting.
class SoundManager : public engine::Component {
 public:
  static inline engine::Ref<SoundManager> Instance;

  engine::Ref<engine::AudioSource> audioSource;  ///< The music.
  engine::Ref<engine::AudioSource> soundSource;  ///< The effects.
  engine::Ref<engine::AudioSource> pouring;
  std::vector<engine::AudioClipPtr> clips;

  /// Applies the setting: the music starts from its beginning, or all falls silent.
  void PlayMusic();
  /// A name that is not among the clips is ignored.
  void PlayOneShot(std::string_view key, float value = 1);
  /// Ends the effects.
  void StopSound();
  /// Mutes everything for an ad, without stopping it. `PlayMusic` undoes it.
  void StopAudio();

  void onCreate() override { Instance = this; }
  void onStart() override;

 private:
  std::map<std::string, engine::AudioClipPtr, std::less<>> allCips_;
};

}  // namespace game
