#pragma once

#include <string>

#include "engine/scene/object.hpp"

namespace zuvizi::sdk {

/// Told 1 when the interstitial is ready, and 0 when the wait is given up.
using onSHowPgr = engine::Callback<int>;

/// An overlay that waits a few seconds for an interstitial. It shows and hides its parent with itself.
class LoadingAdsCtr : public engine::Component {
 public:
  static constexpr const char* kResource = "Popup/LoadingAds";

  void showPgr(const std::string& placementName, onSHowPgr cb);

  void onEnable() override { start(giveUpLater()); }
  void onFrame() override;

 private:
  engine::Routine giveUpLater();
  void finish(bool ready);
  void setShown(bool shown);

  std::string placement;
  onSHowPgr _cb;
};

}  // namespace zuvizi::sdk
