#include "sdk/ads/core/plugin_bridge.hpp"

#include "sdk/ads/core/ads_process_cb.hpp"

namespace zuvizi::sdk {

using platform::AdEvent;
using platform::AdFormat;

engine::Event<const AdEvent&>& BridgeEvents::on(AdFormat format, AdEvent::Kind kind) {
  return events_[static_cast<int>(format)][static_cast<int>(kind)];
}

void BridgeEvents::subscribe(AdFormat format, const Subscriber& subscriber) {
  for (auto& event : events_[static_cast<int>(format)]) event.add(subscriber);
}

void BridgeEvents::post(const AdEvent& event) {
  // The events belong to the world, as the queue does, so they are there for as long as it runs.
  auto& target = on(event.format, event.kind);
  if (target) AdsProcessCB::Post(engine::unowned([&target, event] { target(event); }));
}

}  // namespace zuvizi::sdk
