#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/stored.hpp"
#include "sdk/ads/core/ad_gates.hpp"
#include "sdk/ads/core/ad_networks.hpp"
#include "sdk/ads/core/ads_helper.hpp"
#include "sdk/ads/core/show_request.hpp"

namespace zuvizi::sdk {

/// Which ad answers an interstitial request.
enum class FullKind { Waterfall, AdmobNative, LowFloor, MaxNative, AnyLighter };

/// Which of the spacings start again as an ad closes.
struct AdClose {
  bool isFull = true;  ///< The first ad of its request was an interstitial.
  bool isFull2 = false;
  bool isSetTimeFull = true;
  bool isfullImgrebytime = false;
};

/// The facade's interstitials, second interstitials and rewarded ads, and the books that they keep together. One
/// interstitial request reads from `showFull` to `finishOneAd` in full_screen_ads_full.cpp, a rewarded one in
/// full_screen_ads_gift.cpp; preloading and the choice of the next ad are in full_screen_ads_load.cpp, the shared books
/// in full_screen_ads.cpp. Each request is a `ShowRequest`.
class FullScreenAds {
 public:
  static constexpr engine::Stored<int> kFullsShown{"count_full_4_point"}, kGiftsShown{"count_gift_4_point"};

  explicit FullScreenAds(AdsHelper& ads) : ads_(ads), config_(ads.currConfig), networks_(ads.networks()) {}

  void beginSession();
  /// Loads what is left of today's caps, and fills them on a new day.
  void checkTotalShowGiftFull();

  bool showFull(ShowRequest request, bool isCheckDeltaTime);
  /// One adapter's interstitial at once, past the gates, the waterfall and the counts. It holds a place among the ads
  /// showing while it is up, as every full-screen ad does.
  bool showFullOf(AdsBase& adapter, ShowRequest request);
  void loadFull4ThisTurn(const std::string& placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                         AdCallBack cb);
  /// The gates of `showFull`, as a question.
  bool isFullDue(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover);
  void setTimeShowFull();

  void loadFull2(const std::string& firstPlacement, int level, AdCallBack cb = {});

  GiftAnswer showGift(ShowRequest request);
  void loadGift4ThisTurn(const std::string& placement, int level, AdCallBack cb);

  // The network that a show would pick now. Empty for none, and for a native ad.
  std::string fullWillShow(const std::string& placement, int level);
  std::string full2WillShow(const std::string& placement, int level);
  std::string giftWillShow(const std::string& placement);

  /// Answers the last request of each kind whose close watchdog is in this state, unless it has been answered.
  void checkCloseWatchdogs(int state, std::string_view name);
  void onclickCloseFullGift(const AdClose& close);
  /// Tells the caller of the last ad that it has failed, without waiting for its network.
  void failLastShow();

 private:
  using Request = std::shared_ptr<ShowRequest>;
  /// How long a second ad waits when it is shown together with the first.
  static constexpr int kSecondAdDelayMillis = 2000;
  /// How long a first ad waits when a second will follow from the same network.
  static constexpr float kFirstAdDelaySeconds = 0.1f;

  // Shared books (full_screen_ads.cpp).
  AdMoment moment(int level);
  void repairFirstLaunch(std::int64_t now);
  bool areInterstitialsOff() const;
  bool isAnotherAdShowing(const std::string& placement, bool isFull);
  /// The request holds a place among the ads showing, once however many of its ads are open.
  void takePlace(const Request& request);
  /// The request's place, if it still holds one, is free again.
  void givePlace(const Request& request);
  void subCountShowFull();
  void subCountShowGift();
  void countShown(const Request& request);
  void addToLifetimeCount(const engine::Stored<int>& count, const engine::Stored<int>& forPartners) const;
  void checkLogVipAds() const;
  static void logCountTotal();
  void showTransFullGift();
  static void closeWaitOverlay();
  void hideTransition() const;
  void standDownWatchdogs(ShowRequest& request);
  void watchForMissingCallback(const Request& request);
  void logIfOffline(const char* event) const;

  // An interstitial request and its second ad, in their order (full_screen_ads_full.cpp).
  bool mayInterrupt(const std::string& placement, bool isOnPlaying);
  bool showFullCircle(const Request& request, FullKind kind, bool isDelayShow);
  bool offerFull(const Request& request, int id, bool isDelayShow);
  void whenShowFullOk(const Request& request, bool isShow2);
  void onFirstAdState(const Request& request, AD_State state);
  void closeFirstAd(const Request& request, AD_State state);
  void finishOneAd(const Request& request, AD_State state);
  void showFull2(const Request& request, SecondAdTime time);
  bool showFull2Circle(const Request& request, const std::string& placement, SecondAdTime time);
  void onSecondAdState(const Request& request, AD_State state);

  // Loading and choosing (full_screen_ads_load.cpp).
  void loadFullCircle(const std::string& placement, int level);
  void loadFull2Circle(const std::string& placement, AdCallBack cb);
  Waterfall waterfallOfLevel(int level) const;
  void enterLevelStep(int level);

  // Rewarded ads (full_screen_ads_gift.cpp).
  AdsBase* highPriorityGift(const std::string& placement) const;
  bool showGiftCircle(const Request& request, float timeDelay);
  bool offerGift(const Request& request, AdsBase& adapter, float timeDelay, bool isHighPriority);
  void onGiftState(const Request& request, AD_State state);
  void loadGiftCircle(const std::string& placement, int level);

  AdsHelper& ads_;
  ObjectAdsCf& config_;
  AdNetworks& networks_;

  AdPacing pacing_;
  std::int64_t tShowAdsCheckContinue = 0;  ///< When the last ad began.
  std::string nameShowFullGift;            ///< The network of the first ad.
  int lvFullStepStart = -1, lvFullStepEnd = -1;
  LoadWalk fullLoad_, full2Load_, giftLoad_;
  AdCallBack cbFullLoad, cbGiftLoad;
  Request lastFull_, lastGift_, lastShown_;
  /// The requests that hold a place among the ads showing: `AdsHelper::count4AdShowing` is always their number.
  std::vector<Request> onScreen_;
};

}  // namespace zuvizi::sdk
