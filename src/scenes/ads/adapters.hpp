#pragma once

#include "engine/scene/object.hpp"

namespace zuvizi::sdk {
class AdsHelper;
}

namespace scenes {

/// Adds the AdMob, MAX, myTarget and Yandex adapters with their bridges below `parent`, and hands them to the facade.
void addAdapters(engine::Object& parent, zuvizi::sdk::AdsHelper& ads);

}  // namespace scenes
