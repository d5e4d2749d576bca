/*
 * Turns the calls that a slot plug-in makes on its listener, and the `iOSCB` messages it sends
 * instead, into `AdEvent` values. Both ways in share the table `kReports` and the template
 * `decodeBy`; they differ only in which name column they search. The constructor hands the
 * listener form to `plugin_`, while `decodeMessage` is there for whoever receives the messages.
 */
#include "platform/android/slot_plugin_android.hpp"

#include <algorithm>

namespace zuvizi::plugin::Android {
namespace {

using platform::AdEvent;
using enum platform::AdFormat;
using enum AdEvent::Kind;

struct Report {
  platform::AdFormat format;
  AdEvent::Kind kind;
  std::string_view listenerMethod;
  std::string_view message;  ///< Empty for the paid values, whose messages are not read.
};

// Names are compared letter for letter, so spellings such as `onFullImpresstion` and
// `iOSCBonFullLoadFail` must stay as the plug-ins send them.
constexpr Report kReports[] = {
    {Banner, Loaded, "onBannerLoaded", "iOSCBBannerLoaded"},
    {Banner, LoadFail, "onBannerLoadFail", "iOSCBBannerLoadFail"},
    {Banner, Dismissed, "onBannerClose", "iOSCBBannerClose"},
    {Banner, Showed, "onBannerOpen", "iOSCBBannerOpen"},
    {Banner, Click, "onBannerClick", "iOSCBBannerClick"},
    {Banner, Impression, "onBannerImpression", "iOSCBBannerImpression"},
    {Banner, Paid, "onBannerPaidEvent"},
    {Full, Loaded, "onFullLoaded", "iOSCBFullLoaded"},
    {Full, LoadFail, "onFullLoadFail", "iOSCBonFullLoadFail"},
    {Full, FailedToShow, "onFullFailedToShow", "iOSCBFullFailedToShow"},
    {Full, Showed, "onFullShowed", "iOSCBFullShowed"},
    {Full, Dismissed, "onFullDismissed", "iOSCBFullDismissed"},
    {Full, Impression, "onFullImpresstion", "iOSCBFullImpresstion"},
    {Full, Paid, "onFullPaidEvent"},
    {Gift, Loaded, "onGiftLoaded", "iOSCBGiftLoaded"},
    {Gift, LoadFail, "onGiftLoadFail", "iOSCBGiftLoadFail"},
    {Gift, FailedToShow, "onGiftFailedToShow", "iOSCBGiftFailedToShow"},
    {Gift, Showed, "onGiftShowed", "iOSCBGiftShowed"},
    {Gift, Dismissed, "onGiftDismissed", "iOSCBGiftDismissed"},
    {Gift, Impression, "onGiftImpresstion", "iOSCBGiftImpresstion"},
    {Gift, Reward, "onGiftReward", "iOSCBGiftReward"},
    {Gift, Paid, "onGiftPaidEvent"},
};

// `kName` is the column to search. A name that no row holds gives `nullopt`.
template <std::string_view Report::*kName>
std::optional<AdEvent> decodeBy(std::string_view method, const platform::JavaArgs& arguments) {
  const Report* report = std::ranges::find(kReports, method, kName);
  // The paid rows leave `message` empty, so without the first test an empty name would match the
  // banner's paid row.
  if (method.empty() || report == std::end(kReports)) return std::nullopt;

  ArgumentReader args(arguments);
  AdEvent event{report->format, report->kind};
  // Arguments are read for these kinds alone; the other events carry just their format and kind.
  if (event.kind == LoadFail || event.kind == FailedToShow) event.err = args.text();
  if (event.kind == Paid) event.paid = args.paidValue();
  return event;
}

}  // namespace

SlotPluginAndroid::SlotPluginAndroid(platform::JavaBridge& java, const char* className, const char* listenerName,
                                     AdEventSink sink)
    : plugin_(java, className, listenerName, decodeBy<&Report::listenerMethod>, std::move(sink)) {}

std::optional<AdEvent> SlotPluginAndroid::decodeMessage(std::string_view method, const platform::JavaArgs& args) {
  return decodeBy<&Report::message>(method, args);
}

}  // namespace zuvizi::plugin::Android
