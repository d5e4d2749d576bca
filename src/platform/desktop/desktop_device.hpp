/*
 * Declares the desktop form of `Device`, which reads the settings only while it is constructed, so
 * a server address changed later does not alter `isOnline`.
 */
#pragma once

#include <chrono>

#include "platform/device.hpp"
#include "platform/settings.hpp"

namespace platform::desktop {

class DesktopDevice final : public Device {
 public:
  DesktopDevice(std::filesystem::path dataFolder, const Settings& settings);

  std::filesystem::path dataFolder() const override { return dataFolder_; }
  /// Always true while every server of the game is in process or on this computer.
  bool isOnline() const override;
  int memoryMegabytes() const override;
  std::string uniqueId() const override { return uniqueId_; }
  std::string model() const override;
  std::string operatingSystem() const override;
  bool openUrl(const std::string& url) override;
  std::string clipboardText() const override;

 private:
  // Must stay above `uniqueId_`: members are initialised in this order, and the id is read from
  // this folder.
  std::filesystem::path dataFolder_;
  std::string uniqueId_;
  bool needsNetwork_;
  // With the next field, the cache that the const `isOnline` refreshes, without a lock.
  mutable bool hasNetwork_ = false;
  mutable std::chrono::steady_clock::time_point nextNetworkCheck_;
};

}  // namespace platform::desktop
