/*
 * Answers two audio ad interfaces in process and plays a placeholder where an ad would sound.
 * Answers go through `Hub::onMainThread`, so no handler runs inside the call that caused it, and
 * the hub's ads mode picks the outcome. The first class loads and plays in a single request. The
 * second keeps a unit for each placement, which goes from loading to loaded, is used up by a show,
 * and then loads again.
 */
#include <map>
#include <optional>

#include "engine/scene/input.hpp"
#include "engine/ui/canvas.hpp"
#include "platform/standin/ad_inventory.hpp"
#include "platform/standin/ad_standins.hpp"
#include "platform/standin/audio_ad_placeholder.hpp"
#include "platform/standin/hub.hpp"

namespace platform::standin {
namespace {

constexpr double kAnswerSeconds = AdInventory::kAnswerSeconds;

class AudiomobStandIn final : public AudiomobSdk {
 public:
  explicit AudiomobStandIn(Hub& hub) : hub_(hub) {}

  void setBannerArea(AreaLink area) override { area_ = std::move(area); }
  void subscribe(Handlers handlers) override { handlers_ = std::move(handlers); }
  // Answers that are still due are then dropped by `raise`.
  void unsubscribe() override { handlers_.reset(); }

  void getAdAvailability(std::function<void(const std::string&)> answer) override {
    hub_.calls.record(kName, "getAdAvailability");
    // The hub is asked when the answer falls due, so an ad reported here reflects the mode and
    // connection of that moment, not of the call.
    hub_.onMainThread([=, this] { answer(hub_.fills() ? "Available" : "None"); }, kAnswerSeconds);
  }

  void requestAndPlayAd() override {
    hub_.calls.record(kName, "requestAndPlayAd");
    hub_.onMainThread([this] { raise(&Handlers::requestStarted); });
    // Here the outcome is settled at the request: a change of mode or connection during the wait
    // does not alter it. Being offline counts as no fill.
    const AdsMode mode = hub_.fills() ? hub_.adsMode.load() : AdsMode::NoFill;
    hub_.onMainThread([this, mode] { answer(mode); }, kAnswerSeconds);
  }

 private:
  static constexpr const char* kName = "audiomob";

  template <class Handler, class... Args>
  void raise(Handler Handlers::*handler, const Args&... args) {
    // Calls a temporary copy of the handler, because the handler may unsubscribe and so destroy
    // the stored one while it runs.
    if (handlers_) Handler (*handlers_.*handler)(args...);
  }

  void answer(AdsMode mode) {
    if (mode == AdsMode::NoFill) return raise(&Handlers::requestCompleted, "NoAdAvailable");
    // A request that falls due while an earlier placeholder still plays is turned down, so two
    // jingles never overlap here.
    if (mode == AdsMode::Refuse || playing_) return raise(&Handlers::requestCompleted, "Refused");

    raise(&Handlers::requestCompleted, "Finished");
    raise(&Handlers::playbackStarted);
    // The request succeeds and playback is reported as started; the failure follows after the
    // answer time, with nothing played.
    if (mode == AdsMode::ShowFail) {
      hub_.onMainThread([this] { raise(&Handlers::playbackCompleted, "Failed"); }, kAnswerSeconds);
    } else {
      playing_ = playAudioPlaceholder(hub_, area_, engine::rgb(0xffd84a),
                                      [this] { raise(&Handlers::playbackCompleted, "Finished"); });
    }
  }

  Hub& hub_;
  AreaLink area_;
  std::optional<Handlers> handlers_;
  engine::Ref<engine::Object> playing_;
};

class OdeeoStandIn final : public OdeeoSdk {
 public:
  explicit OdeeoStandIn(Hub& hub) : hub_(hub) {}

  void initialize(const std::string& appKey, InitHandlers handlers) override {
    record("initialize", {});  // Keys stay out of the record.
    hub_.onMainThread([=] { appKey.empty() ? handlers.failed(1, "No app key") : handlers.finished(); }, kAnswerSeconds);
  }

  void setPrivacyString(const std::string& consent) override { record("setPrivacyString", {consent}); }
  void onApplicationPause(bool paused) override { record("onApplicationPause", {paused}); }

  void createAudioIconAd(const std::string& placement) override {
    record("createAudioIconAd", {placement});
    // Creating a placement again replaces its unit, and handlers, area and colour return to their
    // defaults.
    load(*(units_[placement] = std::make_unique<Unit>()), kAnswerSeconds);
  }

  void removeAdUnit(const std::string& placement) override {
    record("removeAdUnit", {placement});
    // The icon asks the unit for its area on each frame, so it has to go before the unit does.
    if (const Unit* unit = find(placement); unit && unit->playing) unit->playing->destroyNow();
    units_.erase(placement);
  }

  void subscribe(const std::string& placement, PlacementHandlers handlers) override {
    // Needs an existing unit: handlers given before `createAudioIconAd` are lost. The setters
    // below ignore an unknown placement in the same way.
    if (Unit* unit = find(placement)) unit->handlers = std::move(handlers);
  }

  void linkIconToRect(const std::string& placement, Position position, AreaLink area, Sizing) override {
    record("linkIconToRect", {placement, nameOf(position), "Flexible"});
    if (Unit* unit = find(placement)) unit->area = std::move(area);
  }

  void setIconPosition(const std::string& placement, Position position, int xOffset, int yOffset) override {
    record("setIconPosition", {placement, nameOf(position), xOffset, yOffset});
    // Worked out whenever the area is asked for, so the icon keeps its place when the screen size
    // changes.
    if (Unit* unit = find(placement)) unit->area = [=] { return areaAt(position, engine::Vec2(xOffset, yOffset)); };
  }

  void setProgressBarColor(const std::string& placement, std::array<float, 4> rgba) override {
    record("setProgressBarColor", {placement, rgba});
    if (Unit* unit = find(placement)) unit->progressColor = {rgba[0], rgba[1], rgba[2], rgba[3]};
  }

  void setIconActionButtonPosition(const std::string& placement, Position position) override {
    record("setIconActionButtonPosition", {placement, nameOf(position)});
  }

  void showAd(const std::string& placement) override {
    record("showAd", {placement});
    Unit* unit = find(placement);
    if (!unit) return;
    // Uses up the loaded ad at once, so a second show before the next load reports `NoAd`. That
    // path starts no load of its own, since it would run beside the one that follows from creation
    // or from the previous show.
    if (!std::exchange(unit->loaded, false)) {
      return later(*unit, 0, [unit] { unit->handlers.showFailed("NoAd", "No ad is loaded"); });
    }
    const AdsMode mode = hub_.adsMode;
    later(*unit, mode == AdsMode::ShowFail ? kAnswerSeconds : 0, [=, this] {
      unit->handlers.availabilityChanged(false);
      // `NoFill` plays as well: that mode stops loads, not an ad that is already loaded.
      if (mode != AdsMode::Refuse && mode != AdsMode::ShowFail) return play(*unit, placement);
      unit->handlers.showFailed(mode == AdsMode::Refuse ? "Refused" : "Failed", "The placeholder was not played");
      load(*unit, kAnswerSeconds);
    });
  }

 private:
  static constexpr double kRetrySeconds = 30;

  // Callbacks capture a unit by address. That holds because `later` and `owned` tie them to the
  // unit's life; work queued around these could reach a unit that is gone.
  struct Unit : engine::Tracked {
    PlacementHandlers handlers;
    AreaLink area;
    engine::Color progressColor = engine::kWhite;
    bool loaded = false;
    engine::Ref<engine::Object> playing;
  };

  static const char* nameOf(Position position) { return position == Position::Centered ? "Centered" : "TopLeft"; }

  static ScreenArea areaAt(Position position, engine::Vec2 offset) {
    const float scale = engine::ui::Canvas::pixelsPerUnit(), side = 80 * scale;
    const engine::Vec2 anchor = position == Position::Centered ? engine::ui::kCenter : engine::ui::kTopLeft;
    // The anchor shares out the room left beside the icon, so it stays on the screen at offset
    // zero. At 2 pixels per unit the side is 160, and a screen 1080 wide leaves 920 to share.
    // Offsets are in canvas units too.
    const engine::Vec2 corner = (engine::Screen::size() - side) * anchor + offset * scale;
    return {corner.x, corner.y, side, side};
  }

  void record(std::string_view method, std::vector<Json> args) { hub_.calls.record("odeeo", method, std::move(args)); }

  Unit* find(const std::string& placement) {
    const auto found = units_.find(placement);
    return found == units_.end() ? nullptr : found->second.get();
  }

  /// Dropped if the unit is removed meanwhile.
  void later(Unit& unit, double seconds, std::function<void()> work) {
    hub_.onMainThread(unit.owned(std::move(work)), seconds);
  }

  void load(Unit& unit, double seconds) {
    later(unit, seconds, [this, &unit] {
      unit.loaded = hub_.fills();
      // Without a fill it tries again every 30 seconds until one comes. The retry is queued before
      // the handler is told, so nothing here uses the unit after a handler that may have removed
      // it.
      if (!unit.loaded) load(unit, kRetrySeconds);
      unit.handlers.availabilityChanged(unit.loaded);
    });
  }

  void play(Unit& unit, const std::string& placement) {
    const auto ended = [this, &unit] {
      // The next load is queued first, for the same reason as in `load`.
      load(unit, kAnswerSeconds);
      unit.handlers.closed("Completed");
    };
    // The area is looked up through the unit, so a link set during playback moves the icon. The
    // callback is tied to the unit, so it does nothing once that is removed.
    unit.playing = playAudioPlaceholder(
        hub_, [&unit] { return unit.area ? unit.area() : ScreenArea{}; }, unit.progressColor, unit.owned(ended));
    unit.handlers.shown();
    unit.handlers.impression({.placementType = "AudioIconAd", .placementId = placement});
  }

  Hub& hub_;
  std::map<std::string, std::unique_ptr<Unit>> units_;
};

}  // namespace

void installAudioAdSdks(Hub& hub) {
  hub.sdks.provide<AudiomobSdk>(std::make_shared<AudiomobStandIn>(hub));
  hub.sdks.provide<OdeeoSdk>(std::make_shared<OdeeoStandIn>(hub));
}

}  // namespace platform::standin
