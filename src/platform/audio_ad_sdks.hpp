#pragma once

#include <array>
#include <functional>
#include <string>

// The two SDKs of audio ads. Both are called on the main thread and answer there, never inside the call. Every handler
// must be set.
namespace platform {

/// Pixels, from the lower left corner of the screen.
struct ScreenArea {
  float x = 0, y = 0, width = 0, height = 0;
};

/// Asked each frame, so that what is linked follows the layout.
using AreaLink = std::function<ScreenArea()>;

class AudiomobSdk {
 public:
  struct Handlers {
    std::function<void()> requestStarted;
    std::function<void(const std::string& result)> requestCompleted;
    std::function<void()> playbackStarted;
    std::function<void(const std::string& result)> playbackCompleted;
    std::function<void()> skipButtonAvailable;
  };

  virtual ~AudiomobSdk() = default;

  /// Where the banner of a playing ad is drawn.
  virtual void setBannerArea(AreaLink area) = 0;
  virtual void subscribe(Handlers handlers) = 0;
  virtual void unsubscribe() = 0;
  virtual void getAdAvailability(std::function<void(const std::string& description)> answer) = 0;
  virtual void requestAndPlayAd() = 0;
};

class OdeeoSdk {
 public:
  enum class Position { Centered, TopLeft };
  enum class Sizing { Flexible };

  struct InitHandlers {
    std::function<void()> finished;
    std::function<void(int code, const std::string& message)> failed;
  };

  struct Impression {
    std::string sessionId, placementType, placementId, country;
    double payableAmount = 0;
    std::string transactionId, customTag;
  };

  struct PlacementHandlers {
    std::function<void(bool available)> availabilityChanged;
    std::function<void()> shown;
    std::function<void(const std::string& reason, const std::string& description)> showFailed;
    std::function<void(const std::string& reason)> closed;
    std::function<void()> clicked;
    std::function<void(const Impression&)> impression;
  };

  virtual ~OdeeoSdk() = default;

  virtual void initialize(const std::string& appKey, InitHandlers handlers) = 0;
  virtual void setPrivacyString(const std::string& consent) = 0;
  virtual void onApplicationPause(bool paused) = 0;

  /// The unit loads by itself, and again after each ad.
  virtual void createAudioIconAd(const std::string& placement) = 0;
  /// Its handlers go with it.
  virtual void removeAdUnit(const std::string& placement) = 0;
  virtual void subscribe(const std::string& placement, PlacementHandlers handlers) = 0;
  virtual void linkIconToRect(const std::string& placement, Position position, AreaLink area, Sizing sizing) = 0;
  virtual void setIconPosition(const std::string& placement, Position position, int xOffset, int yOffset) = 0;
  virtual void setProgressBarColor(const std::string& placement, std::array<float, 4> rgba) = 0;
  virtual void setIconActionButtonPosition(const std::string& placement, Position position) = 0;
  virtual void showAd(const std::string& placement) = 0;
};

}  // namespace platform
