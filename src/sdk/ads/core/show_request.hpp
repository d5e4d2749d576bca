#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/core/ad_types.hpp"

namespace zuvizi::sdk {

/// One request to show a full-screen ad, from its gates until the last of its ads has closed: the caller's callback,
/// the ads that it still waits for, and its single answer.
struct ShowRequest {
  using Show = std::function<bool(AdCallBack)>;

  std::string placement;
  int level = 0;
  AdCallBack cb;
  bool isFull = true;  ///< An interstitial, not a rewarded ad.
  bool isAllowShow2 = false;
  bool isShowLoad = true;  ///< The shell's wait overlay covers the game while the ad opens.
  bool ischecknumover = false;
  bool isautoClosentfullwhenClick = true;
  int typeShowOnPlaying = 0;      ///< Above 0 during play. 2 also leaves the spacing untouched.
  bool isReplaceimgtime = false;  ///< A lighter ad stands in for an interstitial that is not due yet.

  bool isCallMissCB = false;  ///< An ad has closed, or a watchdog has spoken.
  /// The rewarded ad failed to show. The single answer then says so, whichever ad closes last.
  bool isGiftShowFailed = false;

  bool setsTimes() const { return typeShowOnPlaying != 2; }

  /// Hands `show` the callback of one more ad, and answers whether the network took it. Only an ad that was taken is
  /// heard, each end of it once; what it says before `show` has answered waits for that answer, so that the books are
  /// written before the ad can close. `hear` belongs to the caller's owner.
  static bool offer(const std::shared_ptr<ShowRequest>& request, const Show& show, AdCallBack hear);
  /// Its ads that were taken and have yet to close. The caller hears only the close that leaves none.
  int statusAds2() const;

  enum class Ad { Asked, Refused, Open, Over };
  std::vector<Ad> ads;  ///< In the order offered, as `offer` keeps them.

 private:
  static void fromNetwork(const std::shared_ptr<ShowRequest>& request, std::size_t ad, AD_State state,
                          const AdCallBack& hear);
};

}  // namespace zuvizi::sdk
