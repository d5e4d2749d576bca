/*
 * Names preference keys together with their types and defaults, so that code reading and writing a
 * setting through these constants agrees on both.
 */
#pragma once

#include "engine/stored.hpp"

/// Settings that the services keep for the games that want them.
namespace zuvizi::sdk::PlayerPrefsUtil {

inline constexpr engine::Stored<int> levelShowRating1{"levelShowRating1", 15};
inline constexpr engine::Stored<int> levelShowRating2{"levelShowRating2", 25};
// PopupRateCtl spells out this same key in its own source, so a change to the text must be made in
// both places.
inline constexpr engine::Stored<int> isShowRate{"is_show_rate", 1};
inline constexpr engine::Stored<int> MusicSetting{"MusicSetting"};
inline constexpr engine::Stored<int> BgMusicSetting{"key_config_bgmusic"};
inline constexpr engine::Stored<int> CountSpin5{"count_spin_5"};
inline constexpr engine::Stored<int> CountJackPot{"count_jackpot"};
inline constexpr engine::Stored<int> CountTutBuilding{"count_tutbuilding", 1};
inline constexpr engine::Stored<int> FirstTutChooseDecent{"first_choose_decent"};

}  // namespace zuvizi::sdk::PlayerPrefsUtil
