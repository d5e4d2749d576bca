/*
 * Moves records of native ads between the two lists as views take them and let them go. handOut
 * and lend tie a view to a record; giveBack unties it, moves records without a holder to the free
 * list and then trims that list. A view that is gone leaves an empty reference, so its record
 * counts as unheld at once but changes lists only at the next giveBack, whichever view calls it.
 */
#include "sdk/ads/admob/handed_natives.hpp"

#include <algorithm>

#include "sdk/ads/core/ads_native_object.hpp"

namespace zuvizi::sdk {
namespace {

constexpr std::size_t kMostFreeNatives = 3;

}  // namespace

bool HandedNatives::Handed::isHeld() const {
  return std::ranges::any_of(views, [](const engine::Ref<AdsNativeObject>& view) { return bool(view); });
}

HandedNatives::List::iterator HandedNatives::find(List& list, const AdsNativeAdmobPtr& native) {
  return std::ranges::find(list, native, &Handed::native);
}

void HandedNatives::handOut(AdsNativeObject& view, const AdsNativeAdmobPtr& native) {
  // The whole record moves, so views that still held it after giveBackAll stay listed.
  if (const auto given = find(listAdNativeFree, native); given != listAdNativeFree.end()) {
    listAdNativeUse.push_back(std::move(*given));
    listAdNativeFree.erase(given);
  }
  auto inUse = find(listAdNativeUse, native);
  // The insertion may reallocate the vector, so the iterator is taken anew from its result.
  if (inUse == listAdNativeUse.end()) inUse = listAdNativeUse.insert(inUse, {native});
  if (std::ranges::none_of(inUse->views, [&](const auto& holder) { return holder == &view; })) {
    inUse->views.emplace_back(view);
  }
}

bool HandedNatives::lend(AdsNativeObject& view) {
  if (listAdNativeFree.empty() && listAdNativeUse.empty()) return false;
  // The pointer is copied, because handOut may erase the very record it is read from.
  const AdsNativeAdmobPtr native = (listAdNativeFree.empty() ? listAdNativeUse : listAdNativeFree).front().native;
  handOut(view, native);
  // The new native is handed out first, so the trimming in giveBack finds it held and cannot
  // destroy it. adNative must still name the old one here, as giveBack reads it. When both are the
  // same, giveBack would undo the hold just made.
  if (view.adNative != native) giveBack(view);
  view.adNative = native;
  return true;
}

void HandedNatives::giveBack(const AdsNativeObject& view) {
  // Views that are gone let go as well.
  for (List* list : {&listAdNativeUse, &listAdNativeFree}) {
    for (Handed& handed : *list) {
      const bool isViews = handed.native == view.adNative;
      std::erase_if(handed.views, [&](const auto& holder) { return !holder || (isViews && holder == &view); });
    }
  }
  // The partition is stable, which keeps both lists in order of age.
  const auto unheld = std::ranges::stable_partition(listAdNativeUse, &Handed::isHeld);
  std::ranges::move(unheld, std::back_inserter(listAdNativeFree));
  listAdNativeUse.erase(unheld.begin(), unheld.end());

  while (listAdNativeFree.size() > kMostFreeNatives) {
    // Held records can be in this list after giveBackAll, and they are passed over. With four
    // records of which the first is held, the second is destroyed; if all four are held, the list
    // stays longer than the limit.
    const auto oldest = std::ranges::find_if_not(listAdNativeFree, &Handed::isHeld);
    if (oldest == listAdNativeFree.end()) break;
    oldest->native->nativeAd->destroy();
    listAdNativeFree.erase(oldest);
  }
}

void HandedNatives::giveBackAll() {
  // The records keep their views, which is what protects natives still on screen from the
  // trimming.
  std::ranges::move(listAdNativeUse, std::back_inserter(listAdNativeFree));
  listAdNativeUse.clear();
}

}  // namespace zuvizi::sdk
