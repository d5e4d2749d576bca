/*
 * Copies remote keys into the local store by walking two tables, one for the SDK's services and
 * one for the game. copyToStore reads the value behind each entry, skips empty or unwanted ones,
 * stores the rest as integer or text, and passes the new value to the entry's callback if it has
 * one. parserCfGame and parserInGameConfig are the entry points for the two tables.
 */
#include <span>

#include "engine/engine.hpp"
#include "game/puzzle/prefs_utils.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/inscene/ad_audio_helper.hpp"
#include "sdk/analytics/analytics_keys.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/fir_parser_other_config.hpp"
#include "sdk/analytics/remote_values.hpp"
#include "sdk/shell/shell_keys.hpp"

namespace zuvizi::sdk {
namespace {

/// A remote key that is copied into the store whenever it is not empty.
struct Mirror {
  enum Kind { kInteger, kText };

  const char* remoteKey;
  Kind kind = kInteger;
  // Unless an entry names another key, the value is stored under its remote name. This default
  // reads remoteKey, which therefore has to be declared earlier; the tables' positional entries
  // depend on the field order as well.
  std::string_view storedKey = remoteKey;
  void (*onInteger)(int) = nullptr;
  void (*onText)(const std::string&) = nullptr;
  bool (*isWanted)() = nullptr;
};

constexpr engine::Stored<int> kTrackingRequestLevel{"lv_show_request_idfa", 2};

// Once the stored level is 0 or less, the remote level is no longer copied over it. With nothing
// stored, the fallback of 2 lets it through.
bool isTrackingRequestOpen() { return kTrackingRequestLevel() > 0; }

void takePlacementRules(const std::string& rules) {
  if (AdsHelper::Instance) AdsHelper::Instance->parserConfigAdsPlacement(rules);
}

void logXaduStatus(int status) { engine::log("didaz: fir cf_trathai_xadu={}", status); }

// Changes the percentage that later ad revenue is scaled by, without waiting for a restart.
void takeRevenuePercent(int percent) { FIRhelper::shared().perPostAdVa = percent; }

void takeAudioMobPlays(int plays) {
  // Without a helper the number is not lost, because copyToStore has already written it to the
  // store.
  if (AdAudioHelper::Instance) AdAudioHelper::Instance->CfCountShowAudioMob = plays;
}

void takeAudioRotation(const std::string& rotation) {
  if (AdAudioHelper::Instance) AdAudioHelper::Instance->initListAdAu(rotation);
}

// An entry with just a name is an integer stored under that name. The order matters when a value
// is malformed: the entries before it are already stored, those after it are not reached.
constexpr Mirror kServiceKeys[] = {
    {.remoteKey = "level_show_request_IDFA_iOS",
     .storedKey = kTrackingRequestLevel.key,
     .isWanted = isTrackingRequestOpen},
    {.remoteKey = AdKeys::kPlacementRules, .kind = Mirror::kText, .onText = takePlacementRules},
    {"cf_ver_os_show_idfa"},
    {"cf_ver_game_show_idfa"},
    {"LvShowRate", Mirror::kText, ShellKeys::kRateLevels.key},
    {"cf_count_open_checkcon"},
    {"cf_lv_checkcon"},
    {.remoteKey = "cf_trathai_xadu", .onInteger = logXaduStatus},
    {"cf_adcanvas_CMP"},
    {"cf_adcanvas_enable"},
    {"cf_adcanvas_alshow"},
    {"cf_adcanvas_click"},
    {"cf_adaudio_enable"},
    {"cf_adaudio_CMP"},
    {"cf_adaudio_deltatime"},
    {"cf_adaudio_cofull"},
    {"cf_flag_mylog", Mirror::kInteger, AnalyticsKeys::kEventLogOn.key},
    {"cf_url_mylog", Mirror::kText, AnalyticsKeys::kEventLogAddress.key},
    {"is_unload_when_lowmem"},
    {"cf_per_post_adva", Mirror::kInteger, AnalyticsKeys::kRevenuePercent.key, takeRevenuePercent},
    {"time_splash_scr"},
    {"cf_show_first_open"},
    {.remoteKey = "cf_count_show_aodiomob", .onInteger = takeAudioMobPlays},
    {"cf_time_close_ntfull"},
    {"cf_time_close_ntfull2"},
    {"cf_show_langage"},
    {.remoteKey = "cf_list_adaudio", .kind = Mirror::kText, .onText = takeAudioRotation},
};

constexpr Mirror kGameKeys[] = {
    {"cf_level_playmusic", Mirror::kInteger, "key_config_bgmusic_level"},
    {"cf_level_decent", Mirror::kInteger, "key_config_choose_decent"},
    {"cf_level_config", Mirror::kText, game::PrefsUtils::levelConfig.key},  // Unchecked: the board falls back.
    {"cf_bonus_level"},
    {"cf_lv_bonus1"},
    {"cf_lv_bonus2"},
    {"cf_delta_bonus"},
};

void copyToStore(std::span<const Mirror> mirrors) {
  for (const Mirror& mirror : mirrors) {
    const std::string text = remote::text(mirror.remoteKey);
    // An empty value leaves the stored one as it was, so removing a key remotely does not reset it
    // here.
    if (text.empty() || (mirror.isWanted && !mirror.isWanted())) continue;
    if (mirror.kind == Mirror::kText) {
      engine::prefs().setString(mirror.storedKey, text);
      if (mirror.onText) mirror.onText(text);
    } else {
      // Text that is not an integer throws here and ends the whole copy. A number beyond 32 bits
      // is cut instead: 4,294,967,297 becomes 1.
      const auto value = static_cast<int>(remote::parseInteger(text));  // Its low 32 bits.
      engine::prefs().setInt(mirror.storedKey, value);
      if (mirror.onInteger) mirror.onInteger(value);
    }
  }
}

}  // namespace

void FIRhelper::parserCfGame() { copyToStore(kServiceKeys); }

void FIRParserOtherConfig::parserInGameConfig() { copyToStore(kGameKeys); }

}  // namespace zuvizi::sdk
