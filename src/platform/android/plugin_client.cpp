/*
 * Joins a Java ad object to its listener and turns the listener's calls into `AdEvent`s. A decoder
 * reads the shared leading arguments through `readCodedCallback`, then any of its own from the
 * same reader.
 */
#include "platform/android/plugin_client.hpp"

#include <algorithm>

namespace zuvizi::plugin::Android {
namespace {

using platform::AdEvent;
using Kind = AdEvent::Kind;

struct CodedCallback {
  std::string_view method;
  Kind kind;
};

// Names are matched letter for letter, so they must stay spelled as the plug-in sends them.
constexpr CodedCallback kCodedCallbacks[] = {
    {"onLoaded", Kind::Loaded},       {"onLoadFail", Kind::LoadFail},      {"onShowFail", Kind::FailedToShow},
    {"onShowed", Kind::Showed},       {"onImpresstion", Kind::Impression}, {"onClick", Kind::Click},
    {"onDismissed", Kind::Dismissed}, {"onRewarded", Kind::Reward},        {"onPaidEvent", Kind::Paid},
};

}  // namespace

PluginObject::PluginObject(platform::JavaBridge& java, const std::string& className, const std::string& listenerName,
                           Decoder decode, AdEventSink sink)
    : listener_(
          java.listen(listenerName,
                      [decode, sink = std::move(sink)](const std::string& method, const platform::JavaArgs& args) {
                        if (const auto event = decode(method, args)) sink(*event);
                      })),
      object_(java.construct(className, {java.activity(), listener_.object})) {}

std::optional<AdEvent> readCodedCallback(std::string_view method, ArgumentReader& args) {
  const auto* callback = std::ranges::find(kCodedCallbacks, method, &CodedCallback::method);
  // The fallback is -1 because 0 would make a missing code pass for `Banner`.
  const int typeAds = args.next(-1);
  if (callback == std::end(kCodedCallbacks) || typeAds < 0 || typeAds >= platform::kAdFormatCount) return std::nullopt;

  AdEvent event{static_cast<platform::AdFormat>(typeAds), callback->kind, args.text(), args.text()};
  // A reward counts only for `Gift`, and a failed show only for full-screen formats; `onShowFail`
  // with code 0 is dropped.
  if (event.kind == Kind::Reward && event.format != platform::AdFormat::Gift) return std::nullopt;
  if (event.kind == Kind::FailedToShow && !isFullScreen(event.format)) return std::nullopt;
  // Read for failures only, so that other kinds leave the fourth argument to the decoder.
  if (event.kind == Kind::LoadFail || event.kind == Kind::FailedToShow) event.err = args.text();
  return event;
}

}  // namespace zuvizi::plugin::Android
