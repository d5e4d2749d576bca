#pragma once

namespace platform::standin {

class Hub;

/// The AdMob, MAX, myTarget and Yandex plug-ins.
void installAdPlugins(Hub& hub);
/// Recorded as "max".
void installMaxSdk(Hub& hub);
/// Recorded as "admob".
void installNativeAdSdk(Hub& hub);
/// Recorded as "audiomob" and "odeeo".
void installAudioAdSdks(Hub& hub);

}  // namespace platform::standin
