#pragma once

#include "engine/ui/label.hpp"

namespace zuvizi::sdk {

/// The prompt to get a newer version. It switches its parent, the update canvas, on and off with itself.
class UpdateGameController : public engine::Component {
 public:
  static constexpr const char* kResource = "Popup/PopupUpdate";
  enum Status { kOptional = 1, kForced = 2 };

  engine::Ref<engine::ui::Label> txtTitle, txtDes;
  engine::Ref<engine::Object> btClose;

  /// Does nothing for a version older than this build. A title, text or link of a few characters counts as none.
  void showUpdate(int verup, int status, const std::string& gameid, const std::string& link, const std::string& title,
                  const std::string& des);
  void onClickUpdate();
  void onclickClose() { setShown(false); }

 private:
  void setShown(bool shown);

  int statusUpdate = 0;
  std::string gameidUpdate, linkUpdate;
};

}  // namespace zuvizi::sdk
