#pragma once

#include <vector>

#include "engine/ref.hpp"
#include "sdk/ads/admob/ads_native_admob.hpp"

namespace zuvizi::sdk {

class AdsNativeObject;

/// The natives that views have had. Each has one record, with the views that hold it now, in one of two lists: in use
/// from when it is handed to a view, and given back once no view holds it. Of more than three given back, the oldest
/// that no view holds is destroyed; so an ad is destroyed once at most, and never while a view holds it.
class HandedNatives {
 public:
  /// Hands it to a view that will show it. A native that was given back is in use again.
  void handOut(AdsNativeObject& view, const AdsNativeAdmobPtr& native);
  /// In place of its own: the oldest native given back, or else the first in use, which stays where it is. False when
  /// there is neither.
  bool lend(AdsNativeObject& view);
  /// The view lets its `adNative` go.
  void giveBack(const AdsNativeObject& view);
  /// Every native in use is given back, whoever holds it, and none is destroyed.
  void giveBackAll();

 private:
  struct Handed {
    AdsNativeAdmobPtr native;
    std::vector<engine::Ref<AdsNativeObject>> views;

    bool isHeld() const;
  };
  using List = std::vector<Handed>;

  static List::iterator find(List& list, const AdsNativeAdmobPtr& native);

  List listAdNativeUse, listAdNativeFree;  ///< Oldest first.
};

}  // namespace zuvizi::sdk
