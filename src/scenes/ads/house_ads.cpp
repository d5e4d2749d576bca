/*
 * Builds two full-screen posters and a dimmed waiting card in code. The posters share one layout
 * and differ in the controller that is put on the root and bound to the picture and the two
 * buttons. Each fill function lays out its widgets first, since the controllers take references to
 * them. Two fills are registered under their controllers' own resource keys, and the third goes
 * out as a template for the caller to list.
 */
#include "scenes/ads/house_ads.hpp"

#include "scenes/flourish.hpp"
#include "scenes/style.hpp"
#include "sdk/ads/core/house_ads.hpp"
#include "sdk/ads/core/loading_ads_ctr.hpp"

namespace scenes {
namespace {

using namespace engine::ui;
using namespace zuvizi::sdk;
using engine::Object;

// Borrowed references into the tree under the root, good only while those widgets live.
struct Poster {
  Image& picture;
  Button& visit;
  Button& close;
};

/// The whole picture, over the bar at night where the screen has another shape. All of it leads to the game.
Poster addPoster(Object& root, std::string visitName, std::string closeName) {
  root.add<Widget>().place(stretch());
  style::nightBackdrop(root);
  Image& picture = style::picture(root, std::move(visitName), "ui/logo", stretch());
  Button& visit = picture.object().add<Button>();
  visit.sinks = false;

  // The label and the close button hang beside the picture, not inside it, so the close button is
  // no child of the button that covers everything.
  Object& safe = style::safeContent(root);
  style::pill(safe, "Mark", "", "More from us", at(kTopLeft, {136, -70}, {224, 52}));
  Button& close = style::roundButton(safe, std::move(closeName), "close", style::Tone::Red,
                                     at(kTopRight, style::kTopRightSlot, {78, 84}));
  style::wayBack(close);
  style::popIn(close.object());
  return {picture, visit, close};
}

void fillHouseAd(Object& root) {
  const Poster poster = addPoster(root, "onclickAds", "btClose");
  auto& popup = root.add<PopupMyOpenAds>();
  popup.imgContent = poster.picture;
  popup.btClose = poster.close;
  poster.visit.onClick(popup.owned(&PopupMyOpenAds::onclickAds));
  poster.close.onClick(popup.owned(&PopupMyOpenAds::onClickClose));
  root.hide();
}

// Unlike the other two fills, this one doesn't hide the root.
void fillStaticHouseAd(Object& root) {
  const Poster poster = addPoster(root, "onClickAds", "btCclose");
  auto& popup = root.add<MyOpenAdsStaticCtrl>();
  popup.imgBg = poster.picture;
  // This controller takes the button's object, not the Button itself, so the click is bound
  // through the poster below.
  popup.btCclose = poster.close.object();
  poster.visit.onClick(popup.owned(&MyOpenAdsStaticCtrl::onClickAds));
  poster.close.onClick(popup.owned(&MyOpenAdsStaticCtrl::OnCloseClick));
}

void fillLoadingOverlay(Object& root) {
  root.add<Widget>().place(stretch());
  style::fadeIn(style::dim(root).object());
  Object& card = style::card(root, "Loading", at({0, 0}, {340, 250}));
  style::spinner(card, at({0, 36}, {104, 104}));
  label(card, "Caption", "A short break", style::heading(34), at({0, -62}, {290, 50}));
  card.add<LoadingAdsCtr>();
  root.hide();
}

}  // namespace

void registerAdPopups() {
  engine::registerTemplate(PopupMyOpenAds::kResource, fillHouseAd);
  engine::registerTemplate(LoadingAdsCtr::kResource, fillLoadingOverlay);
}

GamePlugins::ViewTemplate staticHouseAdTemplate() {
  return GamePlugins::ViewTemplate::of<MyOpenAdsStaticCtrl>({"MyOpenAdsStatic", fillStaticHouseAd});
}

}  // namespace scenes
