#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "platform/java_bridge.hpp"

namespace zuvizi::plugin::Android {

/// The listener of the utility package's own native ads. It creates no Java object, so it shows nothing.
class AdsAdmobMy {
 public:
  static constexpr const char* AdsAdmobMyName = "zuvizi.plugin.util.AdsAdmobMy";
  static constexpr const char* IFAdsAdmobMyName = "zuvizi.plugin.util.IFAdsAdmobMy";

  /// Safe from any thread. Handlers run on the thread that raises it.
  class Notice {
   public:
    using Handler = std::function<void(AdsAdmobMy& sender)>;

    /// Gives the number to remove it by.
    int add(Handler handler);
    void remove(int subscription);
    void raise(AdsAdmobMy& sender);

   private:
    std::mutex mutex_;
    std::map<int, Handler> handlers_;
    int lastSubscription_ = 0;
  };

  explicit AdsAdmobMy(platform::JavaBridge& java);

  Notice HandleOnNativeLoaded, HandleOnNativeLoadFail;

  void onNativeLoaded() { HandleOnNativeLoaded.raise(*this); }
  void onNativeLoadFail(const std::string& /*err*/) { HandleOnNativeLoadFail.raise(*this); }
  void showNative(const std::string& /*nativeId*/, float /*x*/, float /*y*/, float /*w*/, float /*h*/) {}
  void hideNative() {}

 private:
  platform::JavaBridge::Listener listener_;
};

}  // namespace zuvizi::plugin::Android
