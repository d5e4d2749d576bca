/*
 * Connects the MAX plug-in's listener to the event sink, letting through only app-open and native
 * full-screen reports.
 */
#include "platform/android/ads_max_my_android.hpp"

namespace zuvizi::plugin::Android {
namespace {

using platform::AdEvent;
using platform::AdFormat;

std::optional<AdEvent> decode(std::string_view method, const platform::JavaArgs& arguments) {
  ArgumentReader args(arguments);
  auto event = readCodedCallback(method, args);
  if (!event || (event->format != AdFormat::Open && event->format != AdFormat::NativeFull)) return std::nullopt;
  // Only these two kinds carry a network name, and it comes before the revenue fields.
  if (event->kind == AdEvent::Kind::Loaded || event->kind == AdEvent::Kind::Paid) event->netName = args.text();
  if (event->kind == AdEvent::Kind::Paid) {
    // Braces evaluate from left to right, which keeps these reads in the order of the arguments.
    event->revenue = {event->adsId, args.text(), args.text(), args.text(), args.next<double>()};
  }
  return event;
}

}  // namespace

AdsMaxMyAndroid::AdsMaxMyAndroid(platform::JavaBridge& java, AdEventSink sink)
    : adsMaxMy(java, AdsMaxMyName, IFAdsMaxMyName, decode, std::move(sink)) {}

}  // namespace zuvizi::plugin::Android
