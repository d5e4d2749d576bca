/*
 * Stores the update offer from the remote configuration and decides when to show it.
 * parserUpdateGame validates and saves the offer, then calls checkUpdate, which weighs version,
 * waiting days, status and destination before it asks SDKManager to show the prompt. The state
 * lives in the store, so a check also works from an offer saved earlier.
 */
#include "engine/engine.hpp"
#include "engine/stored.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/analytics/remote_values.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/app_config.hpp"
#include "sdk/shell/sdk_manager.hpp"

namespace zuvizi::sdk {
namespace {

using engine::Stored;

/// Any other status shows the prompt at every check.
enum UpdateStatus { kNoUpdate = 0, kOptionalUpdate = 1 };

constexpr std::int64_t kMinutesBetweenOptionalPrompts = 1800;
constexpr std::size_t kShortestPackageId = 4, kShortestLink = 11;

// The offer.
constexpr Stored<int> kVersion{"update_ver", AppConfig::verapp};
constexpr Stored<int> kStatus{"update_status", kNoUpdate};
constexpr Stored<int> kDaysToWait{"update_day_cf"};
constexpr Stored<std::string> kPackageId{"update_gameid", AppConfig::appid};
constexpr Stored<std::string> kLink{"update_link"};
constexpr Stored<std::string> kTitle{"update_title"};
constexpr Stored<std::string> kDescription{"update_des"};

// What the checks remember.
constexpr Stored<int> kDayOfFirstCheck{"update_day_install", -1};
constexpr Stored<int> kVersionPrompted{"update_ver_show"};
constexpr Stored<int> kMinutePrompted{"update_memtime_show"};

// The first call stores today and returns 0; the fallback of -1 marks that no day is stored yet.
// Day 360 of 2025 is 739,485 and day 5 of 2026 is 739,495, which makes 10 days.
int daysSinceFirstCheck() {
  const platform::DateTime now = engine::host().clock.localNow();
  const int today = now.year * 365 + now.dayOfYear;
  if (kDayOfFirstCheck() < 0) kDayOfFirstCheck.set(today);
  return today - kDayOfFirstCheck();
}

std::int64_t currentMinute() { return GameHelper::CurrentTimeMilisReal() / 60'000; }

bool statusAllowsPrompt() {
  if (kStatus() != kOptionalUpdate) return kStatus() != kNoUpdate;
  // An optional offer may appear again at once after the app itself was updated, otherwise only
  // when more than 1800 minutes have passed. Prompted at minute 10,000, it is held back through
  // 11,800 and allowed from 11,801.
  return kVersionPrompted() < AppConfig::verapp || currentMinute() - kMinutePrompted() > kMinutesBetweenOptionalPrompts;
}

}  // namespace

void FIRhelper::parserUpdateGame() {
  const auto offer = remote::object("cf_game_update_android");
  if (!offer) return;
  const auto text = [&](const char* name, const Stored<std::string>& stored) {
    // A missing field takes the compiled-in fallback and not the text stored last. An explicit
    // null becomes an empty text.
    return remote::asText(offer->value(name, remote::Json(stored.fallback)));
  };

  // All is read before anything is stored, so that a bad offer leaves the last one whole.
  const int status = remote::asInt(remote::member(*offer, "status"));
  const int version = remote::asInt(remote::member(*offer, "version"));
  const int days = remote::asInt(offer->value("day", remote::Json(0)));
  const std::string packageId = text("gameid", kPackageId), title = text("title", kTitle),
                    description = text("des", kDescription), link = text("link", kLink);

  kVersion.set(version);
  kStatus.set(status);
  kDaysToWait.set(days);
  kPackageId.set(packageId);
  kLink.set(link);
  kTitle.set(title);
  kDescription.set(description);
  checkUpdate();
}

void FIRhelper::checkUpdate() {
  // Asked before any condition, so that the first check records its day even when there is nothing
  // to offer.
  const int days = daysSinceFirstCheck();
  if (!AppConfig::isNewerThanInstalled(kVersion()) || days < kDaysToWait() || !statusAllowsPrompt()) return;
  const bool leadsSomewhere = kPackageId().size() >= kShortestPackageId || kLink().size() >= kShortestLink;
  if (!leadsSomewhere || !SDKManager::Instance) return;

  SDKManager::Instance->showUpdate(kVersion(), kStatus(), kPackageId(), kLink(), kTitle(), kDescription());
  if (kStatus() != kOptionalUpdate) return;
  // An optional offer is switched off once shown. A later parserUpdateGame can store the status
  // again, and then the version and minute saved here hold the prompt back.
  kStatus.set(kNoUpdate);
  kVersionPrompted.set(AppConfig::verapp);
  kMinutePrompted.set(static_cast<int>(currentMinute()));
}

}  // namespace zuvizi::sdk
