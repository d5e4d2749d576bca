#pragma once

namespace platform::standin {

class Hub;

/// The utility plug-in and the game-services class. The settings `country` and `language` are the device's.
void installUtilityPlugins(Hub& hub);
/// What the game asks of Android itself: its resources, its interface thread and send intents.
void installAndroidSystem(Hub& hub);

}  // namespace platform::standin
