#pragma once

#include <functional>

#include "platform/native_ad_sdk.hpp"

namespace test {

/// A native ad of the given parts, whose paid event the test sends.
class FakeNativeAd final : public platform::NativeAd {
 public:
  explicit FakeNativeAd(platform::NativeAdAssets parts = {.headline = "Fake"}) : parts_(std::move(parts)) {}

  void pay(const platform::PaidValue& value) const {
    if (paid_) paid_(value);
  }

  const platform::NativeAdAssets& assets() const override { return parts_; }
  void onPaid(std::function<void(const platform::PaidValue&)> handler) override { paid_ = std::move(handler); }
  bool registerView() override { return true; }
  void click() override {}
  void destroy() override {}

 private:
  platform::NativeAdAssets parts_;
  std::function<void(const platform::PaidValue&)> paid_;
};

}  // namespace test
