#pragma once

#include <functional>

#include "engine/scene/object.hpp"
#include "platform/audio_ad_sdks.hpp"

namespace platform::standin {

class Hub;

/// What plays in place of an audio ad: a soft jingle, heard also while the game is muted, and a round icon over `area`
/// that takes no taps. It runs in real time. Destroying the object cuts it short, and `ended` is then not called.
engine::Object& playAudioPlaceholder(Hub& hub, AreaLink area, engine::Color progressColor, std::function<void()> ended);

}  // namespace platform::standin
