#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zuvizi::sdk {

/// One reminder.
struct NotiData {
  int id = 0;
  int hour = 0;
  int minus = 0;       ///< The minute of the hour.
  std::string repeat;  ///< The plug-in gives it its meaning.
  std::string titleNoti;
  std::string msgNoti;
};

/// The table of reminders that the utility plug-in schedules.
struct NotifyObject {
  int ver = 0;  ///< Raise it to have a changed table handed over.
  std::vector<NotiData> data;

  /// Nothing for a text that is no such table. Missing members keep their defaults.
  static std::optional<NotifyObject> parse(std::string_view json);

  /// As the plug-in takes it; empty without entries.
  std::string data2String() const;
  /// The first entry of each time of day, by "hh:mm".
  std::map<std::string, NotiData> getGroupNoti() const;
};

/// Prepares the plug-in for notifications, and hands it the table if that is newer than the last. No table is no error.
void setUpNotifications(const std::optional<std::string>& tableJson);

}  // namespace zuvizi::sdk
