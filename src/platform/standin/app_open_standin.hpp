#pragma once

#include <optional>

namespace platform::standin {

class Hub;

/// The utility plug-in's part in app-open ads: it keeps an ad of its own ready, and on each return to the foreground
/// either shows that or asks the game for an interstitial. Main thread only.
class AppOpenStandIn {
 public:
  struct Config {
    int type = 0;
    int fromSession = 0;  ///< 0 switches them off.
    int secondsApart = 0;
  };

  explicit AppOpenStandIn(Hub& hub) : hub_(hub) {}

  bool adsRemoved = false;
  bool allowedOnResume = true;

  void configure(const Config& config);
  bool isLoaded() const;
  void show(bool isFirst);
  void onPause(bool paused);

 private:
  void tellGame(const char* message, const char* text = "");

  Hub& hub_;
  Config config_;
  std::optional<double> readyAt_, lastOfferedAt_;
  bool showing_ = false;
};

}  // namespace platform::standin
