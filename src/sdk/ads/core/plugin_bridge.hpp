#pragma once

#include <memory>

#include "engine/event.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "platform/ad_event.hpp"

namespace zuvizi::sdk {

/// The events of one bridge class, by format and kind. They are raised on the main thread only, clicks included.
class BridgeEvents {
 public:
  using Subscriber = engine::Callback<const platform::AdEvent&>;

  engine::Event<const platform::AdEvent&>& on(platform::AdFormat format, platform::AdEvent::Kind kind);
  /// To every kind of event of the format.
  void subscribe(platform::AdFormat format, const Subscriber& subscriber);

  /// Queues the event behind those posted before it, or drops it when nobody listens. Safe from any thread.
  void post(const platform::AdEvent& event);

 private:
  engine::Event<const platform::AdEvent&> events_[platform::kAdFormatCount][platform::AdEvent::kKindCount];
};

/// Stands between an adapter and its Android plug-in. The first one that is created becomes the `Instance` and makes
/// the client; while it lives, any other stays idle. Subscriptions belong to the class and outlive a bridge.
template <class Self, class Client>
class PluginBridge : public engine::Component {
 public:
  static inline engine::Ref<Self> Instance;

  /// The instance, unless there is none or its plug-in could not be made.
  static Self* connected() {
    const PluginBridge* bridge = Instance.get();
    return bridge && bridge->client_ ? Instance.get() : nullptr;
  }
  static BridgeEvents& events() { return engine::perWorld<OwnEvents>(); }

  void onCreate() override {
    if (Instance) return;
    Instance = static_cast<Self*>(this);
    object().name = Self::kName;
    client_ = std::make_unique<Client>(engine::host().java,
                                       [&events = events()](const platform::AdEvent& event) { events.post(event); });
  }

  /// Waits for a report that the plug-in's thread is making; no other follows.
  void onDestroy() override { client_.reset(); }

 protected:
  std::unique_ptr<Client> client_;

 private:
  struct OwnEvents : BridgeEvents {};
};

}  // namespace zuvizi::sdk
