#include "platform/desktop/x11_errors.hpp"

#include <X11/Xlib.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace platform::desktop {
namespace {

std::mutex refusedMutex;
std::optional<std::string> refused;  ///< Guarded by `refusedMutex`: the first error not yet taken.

// Once this returns, Xlib goes on as if the request had been carried out, and the thread that sent it goes on too.
// The main thread takes the error as the window opens or at its next poll, and ends the game on it.
int keepError(Display* display, XErrorEvent* error) {
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  const std::scoped_lock lock(refusedMutex);
  if (!refused) {
    refused = fmt::format("the X server refused a request (major {}, minor {}): {}", error->request_code,
                          error->minor_code, text);
  }
  return 0;
}

// Xlib ends the process when this returns, and the connection cannot be used again, so there is nothing to hand
// over. Ending here runs no destructor under the threads at work, and loses no more than a kill would: the store
// commits each frame.
[[noreturn]] int endOnLostConnection(Display*) {
  const std::string line = fmt::format("{}: the connection to the X server is lost\n", program_invocation_short_name);
  [[maybe_unused]] const auto written = write(STDERR_FILENO, line.data(), line.size());
  _exit(EXIT_FAILURE);
}

}  // namespace

void installX11ErrorHandlers() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    XSetErrorHandler(keepError);
    XSetIOErrorHandler(endOnLostConnection);
  });
}

std::optional<std::string> takeX11Error() {
  const std::scoped_lock lock(refusedMutex);
  return std::exchange(refused, std::nullopt);
}

}  // namespace platform::desktop
