#pragma once

#include <optional>
#include <string>

namespace platform::desktop {

/// What an X server refuses ends the process in Xlib's own handlers, on whichever thread meets it, and runs the
/// static destructors under the threads that are still at work. These take their place: a refused request is kept
/// for the main thread to end the game with, and a lost connection, after which nothing can go on, ends the process
/// at once with one line, running no destructor.
///
/// Installed once for the process, before the video subsystem opens its display, so that the handler that SDL puts
/// in front of the one it finds passes errors on to ours.
void installX11ErrorHandlers();

/// The first request that the X server refused since the last call, described; nothing if none was.
std::optional<std::string> takeX11Error();

}  // namespace platform::desktop
