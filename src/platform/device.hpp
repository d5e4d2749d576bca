#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Device {
 public:
  virtual ~Device() = default;

  /// Where the game may keep files.
  virtual std::filesystem::path dataFolder() const = 0;
  virtual bool isOnline() const = 0;
  virtual int memoryMegabytes() const = 0;
  /// Random for each install.
  virtual std::string uniqueId() const = 0;
  virtual std::string model() const = 0;
  virtual std::string operatingSystem() const = 0;
  /// Opens an http, https or store address outside the game. Anything else is refused with false.
  virtual bool openUrl(const std::string& url) = 0;
  /// The text that the player has copied, in UTF-8; empty when there is none. Main thread only.
  virtual std::string clipboardText() const = 0;
};

/// Whether `Device::openUrl` takes this address.
bool isOpenableUrl(std::string_view url);

}  // namespace platform
