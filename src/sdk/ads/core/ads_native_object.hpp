#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "sdk/ads/core/ad_types.hpp"
#include "sdk/shell/promo/promo_game_ob.hpp"

namespace zuvizi::sdk {

struct AdsNativeAdmob;
class AdsNativeWrapper;

/// The view of one native ad, or of one of our own games in its place.
class AdsNativeObject : public engine::Component {
 public:
  enum AdType : int { kNetworkAd, kPromotion };

  // Set by the scene. Any may be left empty.
  engine::Ref<engine::ui::Image> contentImg, iconImg, adChoicesLogoImg, starRatingImg;
  engine::Ref<engine::ui::Label> headlineTxt, bodyTxt, callActionTxt, advertiserTxt, starRatingTxt, storeTxt, priceTxt;
  /// The click areas of a network's ad and of a promotion, each on an object of its own. At most one is active.
  engine::Ref<engine::ui::Button> boxCollider, btntGame;
  bool isReplaceTxtCallAc = true;

  engine::Ref<AdsNativeWrapper> parentAd;
  std::shared_ptr<AdsNativeAdmob> adNative;
  PromoGamePtr zuViziPromo;
  int adType = kNetworkAd;
  bool isEnableClick = true;

  void initAd();
  void getControl();
  void setEnableClick(bool isEnable);
  void switchAdType(int type);
  bool isActiveIcon() const;

  /// Gives the ad that it held back to the adapter, and then takes this one and shows it. With no ad it hides. A part
  /// that the ad lacks shows what the view was built with, never what an earlier ad put there.
  virtual void pushNativeToView(const std::string& placement, std::shared_ptr<AdsNativeAdmob> ad, AdCallBack cb);
  void pushPromoToNative(PromoGamePtr game, engine::TexturePtr ttIcon, engine::TexturePtr ttContent);
  void onclickGamePromo();

  void onCreate() override { getControl(); }

 private:
  /// What the view showed before anything filled it, in the parts that an ad may lack.
  struct BuiltLook {
    engine::SpritePtr adChoicesLogo, icon, content;
    std::string advertiser, store, price, starRating;
    float starFill = 0;
  };

  void applyClickMode();
  void onclickNativeAd();
  const BuiltLook& keepBuiltLook();

  bool hasControls_ = false;
  std::optional<BuiltLook> builtLook_;
};

}  // namespace zuvizi::sdk
