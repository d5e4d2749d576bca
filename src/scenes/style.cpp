/*
 * Makes the shared controls, boards and lettering out of engine widgets, so that screens give only
 * names, texts and placements. The button makers run through `blankButton` or `captionedButton`,
 * except for the link, and name their children "Caption" and "Icon"; `captionOf` and `iconOf` find
 * them again by those names. Sizes inside a control are mostly shares of its placed height, so a
 * placement should carry a real height and not leave it to stretching. `dialog` puts the larger
 * pieces together.
 */
#include "scenes/style.hpp"

#include <array>

#include "scenes/flourish.hpp"

namespace scenes::style {

using namespace engine::ui;
using engine::rgb;

namespace {

struct ToneLook {
  const char* name;
  std::uint32_t edge;
};

// The table is indexed by the value of `Tone`, so its rows must keep the order of that enum, and a
// new tone needs a row here. The name is also the end of the sprite's file name.
const ToneLook& lookOf(Tone tone) {
  static constexpr std::array<ToneLook, 8> kLooks{{{"purple", 0x35219a},
                                                   {"green", 0x0f6e30},
                                                   {"orange", 0x9a4506},
                                                   {"pink", 0x8c1254},
                                                   {"blue", 0x124c9c},
                                                   {"red", 0x861428},
                                                   {"grey", 0x45415e},
                                                   {"dark", 0x1a0f48}}};
  return kLooks[static_cast<std::size_t>(tone)];
}

/// A button's face lies above its lip, so its middle is a little higher than the button's.
constexpr float kFaceLift = 7;

// Joins the sprite path from its parts: "button_" with `Tone::Green` gives "ui/button_green". The
// shape brings its own underscore.
Button& blankButton(Object& parent, std::string name, const char* shape, Tone tone, const Placement& place) {
  return button(parent, std::move(name), std::string("ui/") + shape + lookOf(tone).name, place);
}

// The icon is a square on the shorter side of the button: at 92 by 96 it is about 53 wide. The
// button needs its size by now.
Button& withIcon(Button& made, std::string_view icon) {
  const float side = 0.58f * std::min(made.widget().size.x, made.widget().size.y);
  picture(made.object(), "Icon", "icons/" + std::string(icon), at({0, kFaceLift - 2}, Vec2(side)));
  return made;
}

// Lays out an optional icon and then the caption, from the left. At a height of 112 the icon is 56
// wide with its centre at 56.4, so it ends at 84.4 and the caption begins at 88.4; with no icon
// the caption begins at 26.4. Here `iconPath` is a whole sprite path, not a bare icon name.
Button& captionedButton(Object& parent, std::string name, std::string text, Tone tone, const Placement& place,
                        const std::string& iconPath) {
  Button& made = blankButton(parent, std::move(name), "button_", tone, place);
  const float height = place.size.y;
  TextStyle lettering = heading(height * 0.38f);
  lettering.outline = rgb(lookOf(tone).edge);
  lettering.shadow = rgb(lookOf(tone).edge);
  float left = height * 0.2f;
  if (!iconPath.empty()) {
    const float side = height * 0.5f;
    left += side + 6;
    picture(made.object(), "Icon", iconPath, at(kLeft, {left - side / 2, kFaceLift - 1}, Vec2(side)));
  }
  // The bottom margin is larger by twice the lift, which centres the caption on the face and not
  // on the whole button.
  label(made.object(), "Caption", std::move(text), lettering, stretch(left + 4, 4, height * 0.24f, 4 + 2 * kFaceLift));
  return made;
}

template <class Part>
Part& partOf(const Button& whole, std::string_view name) {
  return engine::Ref<Object>(whole.object().find(name))->require<Part>();
}

}  // namespace

TextStyle heading(float size) { return {.size = size, .shadow = rgb(0x140a38), .outline = rgb(0x23125e)}; }
TextStyle body(float size) { return {.size = size, .color = rgb(0xe6dfff), .wrap = true}; }
TextStyle gold(float size) { return {.size = size, .color = kGold, .shadow = rgb(0x4a2208), .outline = rgb(0x6e3606)}; }
TextStyle ink(float size) { return {.size = size, .color = kInk}; }

// Changes its own copy, so a style can be made and aligned in one expression.
TextStyle aligned(TextStyle text, Align align) {
  text.align = align;
  return text;
}

Button& textButton(Object& parent, std::string name, std::string text, Tone tone, const Placement& place,
                   std::string_view icon) {
  // An absent icon must stay an empty path: "icons/" alone would count as an icon in
  // `captionedButton`.
  const std::string iconPath = icon.empty() ? "" : "icons/" + std::string(icon);
  return captionedButton(parent, std::move(name), std::move(text), tone, place, iconPath);
}

Button& iconButton(Object& parent, std::string name, std::string_view icon, Tone tone, const Placement& place) {
  return withIcon(blankButton(parent, std::move(name), "button_", tone, place), icon);
}

Button& roundButton(Object& parent, std::string name, std::string_view icon, Tone tone, const Placement& place) {
  Button& made = withIcon(blankButton(parent, std::move(name), "round_", tone, place), icon);
  // Keeps the round art in proportion when the placement is not square.
  faceOf(made).fit = Image::Fit::Contain;
  return made;
}

// Gives back the same button, so the call can wrap the one that makes it, as in `dialog`.
Button& wayBack(Button& button) {
  button.wayBack = true;
  return button;
}

Button& priceButton(Object& parent, std::string name, std::string price, const Placement& place) {
  return captionedButton(parent, std::move(name), std::move(price), Tone::Green, place, "ui/coin");
}

Button& adButton(Object& parent, std::string name, std::string text, const Placement& place) {
  return captionedButton(parent, std::move(name), std::move(text), Tone::Orange, place, "ui/ad_badge");
}

// Has a caption but neither a face image nor an icon, so `captionOf` works on it while `faceOf`
// and `iconOf` throw.
Button& linkButton(Object& parent, std::string name, std::string text, const Placement& place) {
  Object& area = group(parent, std::move(name), place);
  label(area, "Caption", std::move(text), {.size = 34, .color = kLavender, .shadow = kNight}, stretch());
  return area.add<Button>();
}

Label& captionOf(const Button& button) { return partOf<Label>(button, "Caption"); }
Image& iconOf(const Button& button) { return partOf<Image>(button, "Icon"); }
Image& faceOf(const Button& button) { return button.object().require<Image>(); }

Image& adBadge(Object& button) { return picture(button, "AdBadge", "ui/ad_badge", at(kTopRight, {-14, -6}, {48, 40})); }

Label& countBadge(Object& button, std::string text) {
  Object& badge = image(button, "Badge", "ui/badge", at(kTopRight, {-14, -6}, {48, 48})).object();
  return label(badge, "Count", std::move(text), {.size = 28, .color = rgb(0x5a2504)}, stretch(6, 2, 6, 2));
}

Image& picture(Object& parent, std::string name, std::string_view spritePath, const Placement& place, Color color) {
  Image& made = image(parent, std::move(name), spritePath, place, color);
  made.fit = Image::Fit::Contain;
  return made;
}

Object& panel(Object& parent, std::string name, const Placement& place) {
  Image& board = image(parent, std::move(name), "ui/panel", place);
  // Stops taps on the board from reaching what is behind it, such as the dim. Cards and insets
  // leave this alone.
  board.blocksTaps = true;
  return board.object();
}

Object& card(Object& parent, std::string name, const Placement& place) {
  return image(parent, std::move(name), "ui/card", place).object();
}

Object& inset(Object& parent, std::string name, const Placement& place) {
  return image(parent, std::move(name), "ui/inset", place).object();
}

// At a height of 60 the icon is 69.6 wide, a little taller than the capsule, and ends at 60; the
// value then begins at 63. With no icon it begins at 21.
Label& pill(Object& parent, std::string name, std::string_view spritePath, std::string text, const Placement& place) {
  const float height = place.size.y;
  Image& capsule = image(parent, std::move(name), "ui/pill", place);
  // Scales the sliced borders along with the height, so that the rounded ends keep their shape at
  // other sizes.
  capsule.sliceScale = height / capsule.sprite->size.y;
  float left = height * 0.35f;
  if (!spritePath.empty()) {
    picture(capsule.object(), "Icon", spritePath, at(kLeft, {height * 0.42f, 0}, Vec2(height * 1.16f)));
    left = height * 1.05f;
  }
  return label(capsule.object(), "Value", std::move(text), {.size = height * 0.54f},
               stretch(left, 0, height * 0.35f, 0));
}

// The lettering and margins follow the scale of the cloth, so the title fits at any height. The
// edge colour goes by the end of the sprite's name: "ui/ribbon_blue" gets the blue edge, and a
// name with neither ending gets the pink one.
Label& ribbon(Object& parent, std::string text, const Placement& place, std::string_view spritePath) {
  Image& cloth = image(parent, "Ribbon", spritePath, place);
  const float scale = cloth.sliceScale = place.size.y / cloth.sprite->size.y;
  TextStyle lettering = heading(52 * scale);
  lettering.outline = lettering.shadow = rgb(spritePath.ends_with("blue")   ? lookOf(Tone::Blue).edge
                                             : spritePath.ends_with("gold") ? lookOf(Tone::Orange).edge
                                                                            : lookOf(Tone::Pink).edge);
  return label(cloth.object(), "Title", std::move(text), lettering,
               stretch(68 * scale, 8 * scale, 68 * scale, 44 * scale));
}

Image& progressBar(Object& parent, std::string name, const Placement& place, std::string_view fillPath) {
  Image& track = image(parent, std::move(name), "ui/bar_track", place);
  track.sliceScale = place.size.y / track.sprite->size.y;
  // The margin and the slices take the track's scale, so the fill keeps fitting inside the rim.
  Image& fill = image(track.object(), "Fill", fillPath, stretch(6 * track.sliceScale));
  fill.sliceScale = track.sliceScale;
  fill.setFill(0);
  return fill;
}

Object& safeContent(Object& parent) {
  Object& safe = group(parent, "SafeArea");
  safe.add<SafeArea>();
  // The banner's height comes off in a child, which leaves the outer object to `SafeArea` alone.
  return group(safe, "Content", stretch(0, 0, 0, kBannerHeight));
}

Image& dim(Object& parent) {
  Image& veil = image(parent, "Dim", "", stretch(), kDim);
  veil.blocksTaps = true;
  veil.object().tag = kDimTag;
  return veil;
}

Object& nightBackdrop(Object& parent) {
  Image& sky = image(parent, "Backdrop", "ui/night", stretch());
  sky.blocksTaps = true;
  bokeh(sky.object());
  Object& lights = group(sky.object(), "Lights");
  // Three strings, each 720 wide and 720 apart, join into one line from -1080 to 1080.
  for (const float x : {-720.f, 0.f, 720.f}) {
    image(lights, "String", "ui/string_lights", at(kTop, {x, -44}, {720, 130}));
  }
  return sky.object();
}

// Builds from back to front: dim, board, ribbon, close button. The ribbon is 110 narrower than the
// board but at most 500 wide, so a board of 560 gets 450 and one of 700 gets 500. The board sits a
// third of the banner's height above the middle.
Dialog dialog(Object& root, std::string title, Vec2 size, std::string closeName) {
  fadeIn(dim(root).object());
  Object& board = panel(root, "Panel", at({0, kBannerHeight / 3}, size));
  popIn(board);
  Label& heading = ribbon(board, std::move(title), at(kTop, {0, -22}, {std::min(size.x - 110, 500.f), 116}));
  Button* close = nullptr;
  if (!closeName.empty()) {
    close = &wayBack(roundButton(board, std::move(closeName), "close", Tone::Red, at(kTopRight, {-22, -22}, {78, 84})));
  }
  return {board, heading, close};
}

}  // namespace scenes::style
