/*
 * Sets up the ad facade over fake networks so that a test can play the networks' part. The fakes
 * share one AdRequests: a show request that is taken is noted and its callback kept, and the test
 * calls that callback later to report what happened. Loads are answered within the call instead.
 * startAds has to come before anything that uses the facade or the fakes.
 */
#pragma once

#include <deque>

#include "net/api/api_manager.hpp"
#include "scenes/shell/shell.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/ads_process_cb.hpp"
#include "sdk/ads/core/stub_adapters.hpp"
#include "sdk/analytics/fir_helper.hpp"
#include "sdk/platform/game_helper.hpp"
#include "sdk/shell/sdk_manager.hpp"
#include "support/world_test.hpp"

namespace zuvizi::sdk {

/// What the facade asked of its networks, each as "6 showFull full_win", and the callbacks of the requests they took.
struct AdRequests {
  std::vector<std::string> asked;
  // Only shows that a network took land here, so back() is the newest of them. A callback may be
  // called in place while it makes further requests, because adding to the end of a deque does not
  // move its elements.
  std::deque<AdCallBack> callbacks;
};

/// A network that always has an ad until it is told otherwise, and says nothing by itself but whether a load worked.
class FakeNetwork : public StubAdapter {
 public:
  explicit FakeNetwork(AdRequests& requests) : requests_(requests) {}

  // Zero means no ad. showGift, showBanner and showNative do not look at it and take requests even
  // then.
  int stock = kLoaded;
  bool hasNative = false;
  bool refuses = false;

  std::string getname() const override { return "fake"; }
  void AdsAwake() override { isEnable = true; }
  int getFullLoaded(const std::string&) override { return stock; }
  int getGiftLoaded(const std::string&) override { return stock; }
  int getNativeFullLoaded(const std::string&) override { return hasNative; }

  void loadFull(const std::string& name, AdCallBack cb) override { load("loadFull", name, cb); }
  void loadGift(const std::string& name, AdCallBack cb) override { load("loadGift", name, cb); }
  bool showFull(const std::string& name, bool, float, AdCallBack cb) override {
    // Without stock the call ends here and leaves no note in asked.
    return stock && show("showFull", name, cb);
  }
  bool showGift(const std::string& name, float, AdCallBack cb) override { return show("showGift", name, cb); }
  bool showNativeFull(const std::string& name, bool, int, int, bool, AdCallBack cb) override {
    return hasNative && show("showNativeFull", name, cb);
  }
  bool showBanner(const std::string& name, bool, int, int, AdCallBack cb, float, bool) override {
    return bannerUp = show("showBanner", name, cb);
  }
  void hideBanner() override { bannerUp = false; }
  bool showCollapseBanner(const std::string& name, const std::string&, int, int, float, AdCallBack cb) override {
    // The result is false either way, so the outcome has to come from the callback, which runs
    // inside the call when there is no stock.
    stock ? void(show("showCollapseBanner", name, cb)) : cb(AD_LOAD_FAIL);
    return false;
  }
  bool showNative(const std::string& name, AdsNativeObject*, bool, AdCallBack cb) override {
    return show("showNative", name, cb);
  }

  bool bannerUp = false;

 private:
  void note(const char* what, const std::string& name) {
    requests_.asked.push_back(fmt::format("{} {} {}", adsType, what, name));
  }
  void load(const char* what, const std::string& name, const AdCallBack& cb) {
    note(what, name);
    cb(stock ? AD_LOAD_OK : AD_LOAD_FAIL);
  }
  bool show(const char* what, const std::string& name, const AdCallBack& cb) {
    note(what, name);
    // A refusal reports AD_SHOW_FAIL before false is returned, and its callback is not kept.
    refuses ? cb(AD_SHOW_FAIL) : requests_.callbacks.push_back(cb);
    return !refuses;
  }

  AdRequests& requests_;
};

/// The facade over three fake networks (0, 10 and 6) and the disabled 3, with a shell that only counts sessions.
class FacadeTest : public test::WorldTest {
 protected:
  void startAds() {
    engine::build([this] {
      engine::Object& services = engine::Object::create("Services");
      services.add<AdsProcessCB>();
      services.add<Myapi::ApiManager>();
      services.add<FIRhelper>();
      scenes::addPlatformServices(services);
      scenes::addShell(services);
      services.require<SDKManager>().setEnabled(false);
      ads = services.add<AdsHelper>();
      // ads has to exist by now, because addNetwork puts the networks on its object. One fake
      // plays both adsAdmob and adsAdmobMy.
      ads->adsAdmob = ads->adsAdmobMy = admob = addNetwork(NetworkId::kAdmob);
      ads->adsAdmobMyLower = lowFloor = addNetwork(NetworkId::kAdmobLow);
      ads->adsApplovinMax = max = addNetwork(NetworkId::kMax);
      ads->adsIron = services.add<AdsIron>();
    });
    run(0.5);
    // Drops what was asked and called during the start, so that a test sees its own requests. Kept
    // callbacks are not dropped, which matters to a test that uses front() after a restart.
    asked();
    forgetCalls();
  }

  void restartAds() {
    restart();
    startAds();
  }

  /// Since the last call.
  std::vector<std::string> asked() { return std::exchange(requests.asked, {}); }
  AdCallBack listener() {
    return engine::unowned([this](AD_State state) { heard.push_back(state); });
  }
  /// The newest request reports these.
  void report(std::initializer_list<AD_State> states) {
    // Copied first: a callback may ask for the next ad, and back() would then belong to another
    // request.
    const AdCallBack cb = requests.callbacks.back();
    for (const AD_State state : states) cb(state);
  }
  // Moves the clock without running a frame, unlike run.
  void pass(double seconds) { clock().jump(seconds); }

  AdRequests requests;
  std::vector<AD_State> heard;
  engine::Ref<AdsHelper> ads;
  engine::Ref<FakeNetwork> admob, lowFloor, max;

 private:
  FakeNetwork& addNetwork(int id) {
    FakeNetwork& network = ads->object().add<FakeNetwork>(requests);
    network.adsType = id;
    network.advhelper = ads;
    network.fullAdNetwork = network.giftAdNetwork = id == NetworkId::kMax ? "applovin" : "admob";
    return network;
  }
};

}  // namespace zuvizi::sdk
