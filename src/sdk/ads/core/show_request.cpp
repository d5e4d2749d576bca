/*
 * Follows each ad offered under one request from the question to its end, and passes on the
 * network's states only for ads that were taken.
 */
#include "sdk/ads/core/show_request.hpp"

#include <algorithm>

#include "sdk/ads/core/ads_process_cb.hpp"

namespace zuvizi::sdk {

bool ShowRequest::offer(const std::shared_ptr<ShowRequest>& request, const Show& show, AdCallBack hear) {
  const std::size_t ad = request->ads.size();
  // Entered before `show` runs, since the network may answer during the call.
  request->ads.push_back(Ad::Asked);
  const bool taken =
      show(engine::unowned([request, ad, hear](AD_State state) { fromNetwork(request, ad, state, hear); }));
  request->ads[ad] = taken ? Ad::Open : Ad::Refused;
  return taken;
}

void ShowRequest::fromNetwork(const std::shared_ptr<ShowRequest>& request, std::size_t ad, AD_State state,
                              const AdCallBack& hear) {
  const bool ends = state == AD_SHOW_FAIL || state == AD_CLOSE;
  switch (Ad& it = request->ads[ad]) {
    case Ad::Asked:
      // `show` hasn't returned yet, so it isn't known whether the ad was taken. The state is
      // queued and judged again later.
      AdsProcessCB::Post(engine::unowned([request, ad, state, hear] { fromNetwork(request, ad, state, hear); }));
      return;
    case Ad::Refused: return;
    case Ad::Open:
      // Marked before `hear` runs, so that `statusAds2` no longer counts the ad there.
      if (ends) it = Ad::Over;
      return hear(state);
    case Ad::Over:
      if (!ends) hear(state);  // A network may report an end again, but the ad has ended once.
      return;
  }
}

int ShowRequest::statusAds2() const { return static_cast<int>(std::ranges::count(ads, Ad::Open)); }

}  // namespace zuvizi::sdk
