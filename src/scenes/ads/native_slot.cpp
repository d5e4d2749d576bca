/*
 * Lays out a native ad card in code, with the picture beside the text or above it, and gives the
 * view a reference to each part that an ad fills. The parts are made by two helpers that know
 * nothing of the orientation: the caller works out where the picture and the details go. The view
 * sits on the card and the wrapper on the slot around it.
 */
#include "scenes/ads/native_slot.hpp"

#include "scenes/flourish.hpp"
#include "scenes/style.hpp"
#include "sdk/ads/core/ads_native_object.hpp"

namespace scenes {
namespace {

using namespace engine::ui;
using namespace zuvizi::sdk;
using engine::Object;

// Content keeps kMargin from the card's edges, and kLip more at the bottom.
constexpr float kMargin = 18, kLip = 8;
constexpr float kDetailsHeight = 166;

TextStyle leftInk(float size, float alpha = 1) {
  return {.size = size, .color = engine::withAlpha(style::kInk, alpha), .align = Align::Left};
}

/// A band across the parent, `top` below its upper edge.
Placement row(float top, float height, float left = 0) {
  // The width is the parent's less `left`, so a row ends at the right edge: with 66 it starts just
  // past the 56-wide icon and its gap of 10.
  return {kTopLeft, kTopRight, {left, -top}, {-left, height}, kTopLeft};
}

void addPicture(AdsNativeObject& view, const Placement& place) {
  Object& frame = image(view.object(), "Frame", "ui/rounded", place, style::kInk).object();
  frame.require<Image>().sliceScale = 0.4f;
  view.contentImg = image(frame, "contentImg", "", stretch(4), engine::kWhite);
  view.contentImg->fit = Image::Fit::Cover;

  Image& mark = image(frame, "AdMark", "ui/pill_white", at(kTopLeft, {34, -24}, {48, 28}), style::kGold);
  label(mark.object(), "Caption", "Ad", style::ink(20), stretch());
  view.adChoicesLogoImg = style::picture(frame, "adChoicesLogoImg", "icons/info", at(kTopRight, {-22, -22}, {24, 24}));
}

void addDetails(AdsNativeObject& view, const Placement& place) {
  Object& details = group(view.object(), "Details", place);
  view.iconImg = style::picture(details, "iconImg", "ads/megaphone", at(kTopLeft, {28, -28}, {56, 56}));
  view.headlineTxt = label(details, "headlineTxt", "", leftInk(28), row(0, 34, 66));
  view.advertiserTxt = label(details, "advertiserTxt", "", leftInk(18, 0.6f), row(32, 24, 66));

  TextStyle sentence = leftInk(20, 0.85f);
  sentence.wrap = true;
  view.bodyTxt = label(details, "bodyTxt", "", sentence, row(58, 52));

  view.starRatingImg = image(details, "starRatingImg", "ads/rating", at(kBottomLeft, {55, 26}, {110, 22}));
  // Empty at first, so that no stars show before a rating is set.
  view.starRatingImg->setFill(0);
  view.starRatingTxt = label(details, "starRatingTxt", "", leftInk(18, 0.6f), at(kBottomLeft, {134, 26}, {38, 24}));

  // Only a face: the whole card takes the tap.
  Image& face = image(details, "CallToAction", "ui/button_green", at(kBottomRight, {-82, 26}, {164, 54}));
  view.callActionTxt = label(face.object(), "callActionTxt", "", style::heading(22), stretch(12, 2, 12, 10));
}

Button& addClickArea(Object& view, std::string name) { return group(view, std::move(name)).add<Button>(); }

}  // namespace

AdsNativeWrapper& addNativeSlot(Object& parent, E_PlacementNative placement, const Placement& place,
                                MyAdNativeOrient orientation) {
  // The wrapper is made inside the callback, so it comes out through this pointer, which holds
  // only once the callback has run.
  AdsNativeWrapper* made = nullptr;
  engine::build([&] {
    Object& slot = group(parent, "NativeAd", place);
    Object& card = style::fadeIn(image(slot, "View", "ui/card_cream", stretch()).object());
    auto& view = card.add<AdsNativeObject>();
    // In a slot 210 high, both parts are 210 - 2 * 18 - 8 = 166 high, which is kDetailsHeight. The
    // tall layout gives the details that height outright, from 26 to 192 above the bottom, and
    // starts the picture at 210, one margin higher.
    if (orientation == MyAdNativeOrient::Horizontal) {
      constexpr float kPictureWidth = 240;
      addPicture(view, {kBottomLeft, kTopLeft, {kMargin, kLip / 2}, {kPictureWidth, -2 * kMargin - kLip}, kLeft});
      addDetails(view, stretch(kPictureWidth + 2 * kMargin, kMargin, kMargin, kMargin + kLip));
    } else {
      addPicture(view, stretch(kMargin, kMargin, kMargin, kDetailsHeight + 2 * kMargin + kLip));
      addDetails(view, across(kBottom, kMargin + kLip + kDetailsHeight / 2, kDetailsHeight, kMargin));
    }
    view.boxCollider = addClickArea(card, "nativeAd");
    view.btntGame = addClickArea(card, "btntGame");
    // Only the card is hidden. The slot that carries the wrapper is left as it is.
    card.hide();

    made = &slot.add<AdsNativeWrapper>();
    made->placement = placement;
    made->AdOrientation = orientation;
    made->adNativeObject = view;
  });
  return *made;
}

}  // namespace scenes
