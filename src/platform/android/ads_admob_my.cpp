/*
 * Passes the Java listener's two native-ad calls on to whoever subscribed, and ignores calls by
 * other names.
 */
#include "platform/android/ads_admob_my.hpp"

#include "platform/android/plugin_client.hpp"

namespace zuvizi::plugin::Android {

int AdsAdmobMy::Notice::add(Handler handler) {
  const std::lock_guard lock(mutex_);
  handlers_[++lastSubscription_] = std::move(handler);
  return lastSubscription_;
}

void AdsAdmobMy::Notice::remove(int subscription) {
  const std::lock_guard lock(mutex_);
  handlers_.erase(subscription);
}

void AdsAdmobMy::Notice::raise(AdsAdmobMy& sender) {
  std::unique_lock lock(mutex_);
  // Handlers run from a copy with the lock released, so one may add or remove subscriptions
  // without a deadlock. One removed meanwhile can still be called in this round.
  const auto handlers = handlers_;
  lock.unlock();
  for (const auto& [subscription, handler] : handlers) handler(sender);
}

AdsAdmobMy::AdsAdmobMy(platform::JavaBridge& java)
    : listener_(java.listen(IFAdsAdmobMyName, [this](const std::string& method, const platform::JavaArgs& args) {
        if (method == "onNativeLoaded") onNativeLoaded();
        if (method == "onNativeLoadFail") onNativeLoadFail(ArgumentReader(args).text());
      })) {}

}  // namespace zuvizi::plugin::Android
