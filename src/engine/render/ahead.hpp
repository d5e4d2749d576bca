#pragma once

#include <vector>

#include "engine/scene/object.hpp"

namespace engine {

/// Tells the renderer that `object`, and all that hangs from it, is about to be shown. Over the frames before, while
/// the screen stays as it is, the renderer has the pictures that it would show as it stands made on workers that yield
/// to the rest of the game, so that its first frame is sharp. Parts that are switched off themselves are left out.
/// The wish holds for `seconds` of game time, or until the object goes; another wish for it starts them again.
void prepareToShow(const Object& object, double seconds = 10);

/// The objects wished for now, in the order of the wishes.
std::vector<const Object*> objectsToShowSoon();

}  // namespace engine
