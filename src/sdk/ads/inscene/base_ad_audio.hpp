#pragma once

#include <string>

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "platform/audio_ad_sdks.hpp"

namespace zuvizi::sdk {

/// Rotation texts use the numbers.
enum class AdAudioType { Odeeo, Audiomob };

/// A network of audio ads. `AdAudioHelper` alone calls it.
class BaseAdAudio : public engine::Component {
 public:
  AdAudioType typeAdAudio;
  // Where it was last asked to show.
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::Widget> rect;

  int typeNumber() const { return static_cast<int>(typeAdAudio); }

  virtual void onAwake() = 0;
  /// The manager's first run, which need not be this component's own.
  virtual void onManagerStart() = 0;
  virtual void onShowCmpNative() {}
  virtual void onCMPOK(const std::string& /*iABTCv2String*/) {}
  virtual void onUpdate() {}
  virtual BaseAdAudio& show(int xOffset, int yOffset, int size) = 0;
  virtual BaseAdAudio& show(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) = 0;
  virtual BaseAdAudio& updatePos(engine::ui::Canvas* cv, engine::ui::Widget* rectTf) = 0;
  virtual void hideAds() = 0;
  virtual void close() {}
  /// Whether it is willing to play now.
  virtual bool isShow() const { return true; }
  /// Whether its ad plays, or has been asked to play and has not yet started or failed.
  virtual bool isPlaying() const { return false; }

 protected:
  explicit BaseAdAudio(AdAudioType type) : typeAdAudio(type) {}

  /// Lets an SDK follow a widget for as long as that lives.
  static platform::AreaLink linkTo(engine::Ref<engine::ui::Widget> widget) {
    return [widget] {
      const engine::Rect area = widget ? widget->screenRect() : engine::Rect{};
      return platform::ScreenArea{area.x, area.y, area.width, area.height};
    };
  }
};

}  // namespace zuvizi::sdk
