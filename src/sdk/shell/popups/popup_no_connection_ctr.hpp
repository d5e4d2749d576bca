#pragma once

#include "engine/ui/label.hpp"

namespace zuvizi::sdk {

/// The notice that new levels need a network. The scene binds a button that hides it.
class PopupNoConnectionCtr : public engine::Component {
 public:
  static constexpr const char* kResource = "Popup/PopupNotConnection";

  engine::Ref<engine::ui::Label> title, msgtxt;

  /// A text of a few characters gives way to the standard one.
  void show(const std::string& ti, const std::string& msg);
};

}  // namespace zuvizi::sdk
