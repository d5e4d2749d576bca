/*
 * Reads a JSON table of reminders and hands its entries to the Android plug-in when the version is
 * higher than the one kept in the preferences. setUpNotifications() leads the way: it prepares the
 * plug-in, parses the text, compares and stores the version, then passes the entries on as a JSON
 * array. A text that cannot be read is logged and changes no stored version.
 */
#include "sdk/shell/notify_object.hpp"

#include "engine/engine.hpp"
#include "platform/android/utility_plugin.hpp"
#include "platform/json.hpp"
#include "sdk/platform/game_helper_android.hpp"

namespace zuvizi::sdk {
namespace {

using platform::Json;
using plugin::Android::GameHelperAndroid;

constexpr const char* kVersionKey = "mem_ver_data_noti";

}  // namespace

std::optional<NotifyObject> NotifyObject::parse(std::string_view json) {
  try {
    const Json table = platform::parseJson(json);
    NotifyObject parsed{.ver = table.value("ver", 0)};
    // One entry of the wrong type throws out of the loop, so the whole table is refused, not just
    // that entry.
    for (const Json& entry : table.value("data", Json::array_t())) {
      parsed.data.push_back({entry.value("id", 0), entry.value("hour", 0), entry.value("minus", 0),
                             entry.value("repeat", ""), entry.value("titleNoti", ""), entry.value("msgNoti", "")});
    }
    return parsed;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

std::string NotifyObject::data2String() const {
  if (data.empty()) return {};
  Json entries = Json::array();
  for (const NotiData& entry : data) {
    entries.push_back({{"id", entry.id},
                       {"hour", entry.hour},
                       {"minus", entry.minus},
                       {"repeat", entry.repeat},
                       {"titleNoti", entry.titleNoti},
                       {"msgNoti", entry.msgNoti}});
  }
  return platform::dumpJson(entries);
}

std::map<std::string, NotiData> NotifyObject::getGroupNoti() const {
  std::map<std::string, NotiData> byTime;
  // emplace() keeps the entry already there. The zero padding turns 7:05 into "07:05", so the
  // map's text order is also the order of the day.
  for (const NotiData& entry : data) byTime.emplace(fmt::format("{:02}:{:02}", entry.hour, entry.minus), entry);
  return byTime;
}

void setUpNotifications(const std::optional<std::string>& tableJson) {
  GameHelperAndroid::setupEnviromentNotify(plugin::Android::kHostActivityClass, "app_icon");
  if (!tableJson) return;
  const std::optional<NotifyObject> table = NotifyObject::parse(*tableJson);
  if (!table) return engine::logError("didaz: the notification table cannot be read");
  // With 3 stored, a table of version 2 or 3 stops here and one of version 4 goes on.
  if (table->ver <= engine::prefs().getInt(kVersionKey)) return;
  engine::prefs().setInt(kVersionKey, table->ver);
  if (!table->data.empty()) GameHelperAndroid::setupLocalNotifyNotify(table->data2String());
}

}  // namespace zuvizi::sdk
