/*
 * Supplies the two AdMob clients with their decoders, which differ only in the last ad format they
 * accept.
 */
#include "platform/android/ads_admob_my_android.hpp"

namespace zuvizi::plugin::Android {
namespace {

using platform::AdEvent;
using platform::AdFormat;

template <AdFormat kLastFormat>
std::optional<AdEvent> decodeUpTo(std::string_view method, const platform::JavaArgs& arguments) {
  ArgumentReader args(arguments);
  auto event = readCodedCallback(method, args);
  // Relies on the order of `AdFormat`: a limit of `Gift` drops `NativeCl` and `Open`.
  if (!event || event->format > kLastFormat) return std::nullopt;
  // The payment follows the arguments already read, so the same reader must continue here.
  if (event->kind == AdEvent::Kind::Paid) event->paid = args.paidValue();
  return event;
}

}  // namespace

AdsAdmobMyAndroid::AdsAdmobMyAndroid(platform::JavaBridge& java, AdEventSink sink)
    : AdmobPluginClient(java, decodeUpTo<AdFormat::Open>, std::move(sink)) {}

AdsAdmobMyLowAndroid::AdsAdmobMyLowAndroid(platform::JavaBridge& java, AdEventSink sink)
    : AdmobPluginClient(java, decodeUpTo<AdFormat::Gift>, std::move(sink)) {}

}  // namespace zuvizi::plugin::Android
