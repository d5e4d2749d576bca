/*
 * Declares typed handles for stored values, each pairing a key with an optional default; calling a
 * handle reads the value and `set` writes it.
 */
#pragma once

#include "engine/stored.hpp"
#include "sdk/shell/app_config.hpp"
#include "sdk/shell/media_source_type.hpp"

/// The shell's stored keys that other services read or write too.
namespace zuvizi::sdk::ShellKeys {

inline constexpr engine::Stored<int> kSessionCount{"mem_gl_count_play"};
inline constexpr engine::Stored<int> kMediaType{"mem_mediatype", static_cast<int>(MediaSourceType::UnKnown)};
inline constexpr engine::Stored<std::string> kMediaCampaign{"mem_mediacampain"};
// In whole seconds; SDKManager::onEndGame writes it after each level.
inline constexpr engine::Stored<int> kTotalPlaySeconds{"mem_tot_tim_gpla"};
// 1 from onPlayGame until onEndGame sets it back to 0.
inline constexpr engine::Stored<int> kLevelRunning{"mem_status_play"};

// From the remote configuration.
inline constexpr engine::Stored<int> kSplashSeconds{"time_splash_scr", 3};
inline constexpr engine::Stored<int> kOpenAdInFirstSession{"cf_show_first_open", 1};
inline constexpr engine::Stored<int> kLanguageAgePopups{"cf_show_langage", AppConfig::Flag_show_langeAge};
inline constexpr engine::Stored<bool> kUnloadOnLowMemory{"is_unload_when_lowmem"};
// checkConnection reads this together with the next key, and asks for a network once either limit
// is reached.
inline constexpr engine::Stored<int> kSessionsBeforeNetwork{"cf_count_open_checkcon", 10};
inline constexpr engine::Stored<int> kLevelsBeforeNetwork{"cf_lv_checkcon", 50};
// Level numbers separated by commas; a space beside a number would keep isShowRate from matching
// it.
inline constexpr engine::Stored<std::string> kRateLevels{"mem_lv_showrate", ",4,22,41,"};

}  // namespace zuvizi::sdk::ShellKeys
