/*
 * Answers the game's questions about the computer it runs on, from SDL, the system's own calls and
 * a small file in the data folder. The device id and the need for a network are settled once in
 * the constructor; the online state is looked up again as it is asked for.
 */
#include "platform/desktop/desktop_device.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <memory>
#include <random>

#include "platform/backend_addresses.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

namespace platform::desktop {
namespace {

constexpr std::chrono::seconds kNetworkCheckInterval(2);
constexpr std::size_t kIdLength = 32;

// An id is 32 lowercase hex digits, made from four random numbers of eight digits each. A file
// that is missing or does not fit this form is overwritten with a new id, which then stays the
// same on later runs.
std::string loadOrMakeId(const std::filesystem::path& file) {
  std::string id = readFile(file).value_or("");
  if (id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
  std::random_device random;
  for (id.clear(); id.size() < kIdLength;) id += fmt::format("{:08x}", random());
  writeFile(file, id);
  return id;
}

bool isElsewhere(const Backend& backend, const Settings& settings) {
  const std::string address = backend.address(settings);
  const auto isAt = [&](std::string_view host) { return address.find(fmt::format("://{}", host)) != address.npos; };
  return backend.isRemote(settings) && !isAt("localhost") && !isAt("127.") && !isAt("[::1]");
}

bool isAnyInterfaceUp() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return true;  // Not knowing must not lock the player out.
  bool up = false;
  for (const ifaddrs* each = all; each; each = each->ifa_next) {
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    // Counts an interface that is running, is not the loopback and has an IP address. This shows a
    // connection to some network, not that a server can be reached.
    up |= (family == AF_INET || family == AF_INET6) && (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(all);
  return up;
}

utsname systemNames() {
  // Zeroed first, so that the names read as empty text if `uname` fails.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

DesktopDevice::DesktopDevice(std::filesystem::path dataFolder, const Settings& settings)
    : dataFolder_(std::move(dataFolder)),
      uniqueId_(loadOrMakeId(dataFolder_ / "device_id")),
      needsNetwork_(isElsewhere(kLeaderboardBackend, settings) || isElsewhere(kEventLogBackend, settings)) {}

bool DesktopDevice::isOnline() const {
  if (!needsNetwork_) return true;
  // The interfaces are listed at most once in two seconds; calls in between get the remembered
  // answer.
  if (const auto now = std::chrono::steady_clock::now(); now >= nextNetworkCheck_) {
    hasNetwork_ = isAnyInterfaceUp();
    nextNetworkCheck_ = now + kNetworkCheckInterval;
  }
  return hasNetwork_;
}

int DesktopDevice::memoryMegabytes() const { return SDL_GetSystemRAM(); }

std::string DesktopDevice::model() const { return fmt::format("Desktop {}", systemNames().machine); }

std::string DesktopDevice::operatingSystem() const {
  const utsname names = systemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

bool DesktopDevice::openUrl(const std::string& url) {
  if (isOpenableUrl(url) && SDL_OpenURL(url.c_str()) == 0) return true;
  log(LogLevel::Warning, "an address could not be opened");
  return false;
}

std::string DesktopDevice::clipboardText() const {
  // SDL hands over a copy that has to be released with `SDL_free`.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace platform::desktop
