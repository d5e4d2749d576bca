/*
 * Fills the two labels of the notice, using a standard text where the caller's has fewer than six
 * characters: "Error" is replaced, "Error!" stays.
 */
#include "sdk/shell/popups/popup_no_connection_ctr.hpp"

#include "platform/text.hpp"

namespace zuvizi::sdk {
namespace {

std::string orElse(const std::string& text, const char* standard) {
  return platform::characterCount(text) >= 6 ? text : standard;
}

}  // namespace

void PopupNoConnectionCtr::show(const std::string& ti, const std::string& msg) {
  title->text = orElse(ti, "Warning!");
  msgtxt->text = orElse(msg, "Can't load new levels from server. Please check the connection and try again");
}

}  // namespace zuvizi::sdk
