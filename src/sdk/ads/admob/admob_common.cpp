/*
 * Reports paid AdMob events to the analytics and gives the second default full-screen ad a ladder
 * when it has none of its own.
 */
#include "sdk/ads/admob/admob_common.hpp"

#include "sdk/analytics/fir_helper.hpp"

namespace zuvizi::sdk::admob {

// The table is indexed by the value of the format, so its order must follow that enum.
void reportRevenue(const platform::AdEvent& event) {
  // By format. The analytics number native collapsible and app-open ads otherwise than the plug-in does.
  constexpr int kRevenueTypes[platform::kAdFormatCount] = {0, 1, 2, 3, 4, 5, 12, 10};
  FIRhelper::logEventAdsPaidAdmob(kRevenueTypes[static_cast<int>(event.format)], event.adsId, event.paid.precisionType,
                                  event.paid.currencyCode, event.paid.valueMicros);
}

std::size_t mirrorSecondDefault(PlacementMap<AdPlacementFull>& dic, std::string_view configured) {
  const AdPlacementFull* first = dic.find(AdsBase::PLFullDefault);
  // The record alone proves nothing, since an earlier mirroring may have made it; the configured
  // text must name it too.
  const bool hasItsOwn =
      dic.find(AdsBase::PLFull2Default) && configured.find(AdsBase::PLFull2Default) != configured.npos;
  return first && !hasItsOwn ? mirrorPlacement(dic, *first, AdsBase::PLFull2Default) : 0;
}

}  // namespace zuvizi::sdk::admob
