#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/ads/core/ad_networks.hpp"
#include "sdk/ads/core/ads_helper.hpp"

namespace zuvizi::sdk {

/// A banner as the game asked for it.
struct BannerRequest {
  std::string placement;
  AD_BANNER_POS position = AD_BANNER_POS::TOP;
  float width = 0;
  float dxCenter = 0, dyVertical = 0;
  bool isCollapse = false;
};

/// The facade's banners: the normal one, from the first network that has one, and AdMob's collapsible and rectangle
/// banners. A request that comes before the networks have started is parked.
class BannerAds {
 public:
  explicit BannerAds(AdsHelper& ads) : ads_(ads), networks_(ads.networks()) {}

  /// Builds the waterfall, and reads the house banner and the placement rules.
  void initListBN();
  void showParked();

  void showBanner(BannerRequest request);
  /// No banner is wanted, not even the one that would replace a collapsible banner that fails, however it is told.
  void hideBanner(bool destroy);
  void onBannerLoadOk();
  void onBannerLoadFail();

  bool showBannerCollapse(BannerRequest request, const std::string& bnPlReplace, int dfFlagShow, int lvShow);
  /// The one judge of a collapsible banner that has failed, whether its callback or its network says so: the normal
  /// banner that stood in for it comes back once, and only while its request is the one awaited.
  void onCollapsibleFailed(const std::string& placement);
  void loadBannerCollapse(const std::string& placement, int dfFlagShow, int lvShow);
  void showBannerRect(BannerRequest request, int dfFlagShow);

  bool areBannersOff() const;

 private:
  enum class LoadStatus { Failing, Neutral, Loaded };
  /// A normal banner that stands in for a collapsible one leaves that one wanted.
  enum class NormalRole { Wanted, StandIn };

  /// One collapsible request: the normal banner that stands in for it, which is the banner wanted once it has failed.
  struct CollapsibleShow {
    std::string placement;
    BannerRequest substitute;
  };

  void hideBackdrop() const;
  void initMyBanner();
  void askNormal(BannerRequest request, NormalRole role);
  void showBNCircle(const BannerRequest& request);
  void onBannerState(const BannerRequest& request, AD_State state);
  /// Hides the normal banners, and leaves the banner that is wanted as it was.
  void hideNormal(bool destroy);
  void onCollapsibleState(const CollapsibleShow& show, AD_State state);
  engine::Routine reloadBanner();
  void checkReload();

  AdsHelper& ads_;
  AdNetworks& networks_;

  BannerRequest normal_, collapsible_, rect_;  ///< The last of each kind.
  bool isWaitShowBanner = false, isWaitShowCollapseBanner = false, isWaitShowRectBanner = false;
  bool bnIsCl = false;  ///< The collapsible banner is the one that is wanted; a normal one only stands in for it.
  /// The collapsible request whose failure brings its stand-in back, until the game hides the banners or asks for
  /// another one.
  std::shared_ptr<const CollapsibleShow> awaited_;
  int deltaloverCountCl = 0;
  LoadWalk walk_;

  bool isCallReloadBanner = false;
  bool isLoadBannerok = false;  ///< Some banner has loaded in this run.
  LoadStatus statusLoadBanner = LoadStatus::Neutral;
  std::int64_t tbnLoadFail = 0, tbnLoadOk = 0;

  std::string imgBanner, actionBanner;
};

}  // namespace zuvizi::sdk
