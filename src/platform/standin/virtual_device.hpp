#pragma once

#include <atomic>

#include "platform/device.hpp"
#include "platform/standin/call_log.hpp"

namespace platform::standin {

/// A device that is the same on every computer. It records the addresses that it is asked to open, and opens none.
class VirtualDevice final : public Device {
 public:
  VirtualDevice(std::filesystem::path dataFolder, CallLog& calls) : dataFolder_(std::move(dataFolder)), calls_(calls) {}

  std::atomic<bool> online = true;
  int memory = 4096;
  std::string clipboard;  ///< Main thread only.

  std::filesystem::path dataFolder() const override { return dataFolder_; }
  bool isOnline() const override { return online; }
  int memoryMegabytes() const override { return memory; }
  std::string uniqueId() const override { return "0123456789abcdef0123456789abcdef"; }
  std::string model() const override { return "Virtual device"; }
  std::string operatingSystem() const override { return "Linux"; }

  std::string clipboardText() const override { return clipboard; }

  bool openUrl(const std::string& url) override {
    if (!isOpenableUrl(url)) return false;
    calls_.record("device", "openUrl", {url});
    return true;
  }

 private:
  std::filesystem::path dataFolder_;
  CallLog& calls_;
};

}  // namespace platform::standin
