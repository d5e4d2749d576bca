/*
 * Builds the widget trees shown in place of ads: the full-screen card, its reward meter and the
 * banner. Each builder hangs its widgets under the root it is given and keeps no state here.
 * buildCard hands back a close button that does nothing yet, so the caller must attach the tap
 * handler. A rewarded card also gets buildRewardMeter on the same root, and the references it
 * returns are what RewardMeter::show updates afterwards. buildBanner wires up its own fold button,
 * because folding changes nothing outside the banner's widgets except for the optional callback.
 */
#include "platform/standin/ad_placeholders.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace platform::standin {
namespace {

using namespace engine::ui;
using engine::Color;
using engine::Object;
using engine::rgb;
using engine::Vec2;
using Banner = AdPresenter::Banner;

// Teal and cream, so that nobody takes a placeholder for one of the game's purple screens.
const Color kDeepTeal = rgb(0x07323f), kMist = rgb(0xb9ece6), kCream = rgb(0xfff4d6), kCoral = rgb(0xe8503f);
// Also the gap below an expanded poster, so that the poster starts exactly where the strip ends.
constexpr float kStripHeight = 100;

TextStyle bright(float size, Align align = Align::Center) {
  return {.size = size, .color = kCream, .align = align, .shadow = rgb(0x02161d, 0.6f)};
}
TextStyle soft(float size, Align align = Align::Center) {
  return {.size = size, .color = kMist, .align = align, .wrap = true};
}

Image& picture(Object& parent, std::string name, std::string_view sprite, const Placement& place) {
  Image& shown = image(parent, std::move(name), sprite, place);
  shown.fit = Image::Fit::Contain;
  return shown;
}

void addAdMark(Object& parent, const Placement& place) {
  Object& mark = image(parent, "AdMark", "ui/pill_white", place, rgb(0xffd84a)).object();
  label(mark, "Text", "Ad", {.size = place.size.y * 0.6f, .color = kDeepTeal}, stretch());
}

Button& addRoundButton(Object& parent, std::string name, std::string_view icon, const Placement& place) {
  Button& round = button(parent, std::move(name), "ui/round_dark", place);
  // The icon is a square of 46% of the button's width, raised by 4% of its height: on the 88 by 95
  // close button that is about 40 units, raised by 3.8.
  picture(round.object(), "Icon", icon, at({0, place.size.y * 0.04f}, Vec2(place.size.x * 0.46f)));
  return round;
}

/// A lit sign with nothing to sell.
Object& addMarquee(Object& parent, Vec2 position, float scale) {
  // Sizes, offsets and type all go through the same scale, so the words keep their place on the
  // sign. At 0.76, as on the poster, the sign is about 426 by 334.
  Object& sign = picture(parent, "Marquee", "ads/marquee", at(position, Vec2(560, 440) * scale)).object();
  label(sign, "Your", "YOUR AD", {.size = 84 * scale, .color = kDeepTeal},
        at(Vec2(0, 22) * scale, Vec2(400, 100) * scale));
  label(sign, "Here", "HERE", {.size = 112 * scale, .color = kCoral}, at(Vec2(0, -78) * scale, Vec2(400, 130) * scale));
  return sign;
}

// The sign grows from 0.7 to full size while it rocks between -2 and 2 degrees, so both starting
// values are set before their tweens. Everything runs unscaled, because the game's time may be
// stopped beneath the card.
void animate(Object& rays, Object& sign) {
  using engine::Tween;
  engine::tween::spin(rays, {0, 0, -360}, 40).ease(engine::Ease::Linear).loops(Tween::kForever).unscaled();
  sign.localScale = engine::Vec3(0.7f);
  engine::tween::scale(sign, 1.f, 0.4f).ease(engine::Ease::OutBack).unscaled();
  sign.localRotation = engine::euler(0, 0, -2);
  engine::tween::localRotate(sign, {0, 0, 2}, 1.6f)
      .ease(engine::Ease::InOutSine)
      .loops(Tween::kForever, Tween::Loop::Yoyo)
      .unscaled();
}

Object& safeGroup(Object& root) {
  Object& safe = group(root, "Safe");
  safe.add<SafeArea>();
  return safe;
}

Vec2 anchorOf(Banner::Edge edge) {
  return edge == Banner::Edge::Top ? kTop : edge == Banner::Edge::Bottom ? kBottom : kCenter;
}

/// How far from its edge the centre of something lies that starts `gap` away from it.
float offsetFrom(Banner::Edge edge, float height, float gap = 0) {
  // With y running from 0 at the bottom anchor to 1 at the top, the first factor is 1 at the
  // bottom, -1 at the top and 0 in the centre. A poster 460 high with a gap of 100 therefore lies
  // at 330 or -330, always inwards from its edge, while a centred one ignores both height and gap.
  return (1 - 2 * anchorOf(edge).y) * (gap + height / 2);
}

void addStrip(Object& root, const Banner& banner) {
  Image& strip = image(root, "Strip", "ads/strip",
                       across(anchorOf(banner.edge), offsetFrom(banner.edge, kStripHeight), kStripHeight));
  strip.blocksTaps = true;
  // The strip spans the screen, but its content has a fixed width, so the layout inside stays the
  // same on wider screens.
  Object& content = group(strip.object(), "Content", at({0, 0}, {660, kStripHeight}));
  picture(content, "Icon", "ads/megaphone", at(kLeft, {44, -1}, {76, 76}));
  label(content, "Headline", "Your ad here", bright(32, Align::Left), at(kLeft, {330, 15}, {460, 42}));
  label(content, "Body", "Placeholder banner · " + banner.network, soft(22, Align::Left),
        at(kLeft, {330, -20}, {460, 32}));
  addAdMark(content, at(kRight, {-38, -1}, {64, 38}));
}

Object& addPoster(Object& root, const Banner& banner, float gap) {
  const Vec2 size{600, 460};
  Image& poster =
      image(root, "Poster", "ads/poster", at(anchorOf(banner.edge), {0, offsetFrom(banner.edge, size.y, gap)}, size));
  poster.blocksTaps = true;
  addMarquee(poster.object(), {0, 30}, 0.76f);
  label(poster.object(), "Body", "Placeholder banner · " + banner.network, soft(24), at(kBottom, {0, 52}, {520, 36}));
  addAdMark(poster.object(), at(kTopLeft, {62, -48}, {64, 38}));
  return poster.object();
}

}  // namespace

Button& buildCard(Object& root, const AdPresenter::Card& card) {
  Image& backdrop = image(root, "Backdrop", "ads/backdrop", stretch());
  backdrop.fit = Image::Fit::Cover;
  // The backdrop covers the whole root, so this keeps taps from reaching the game beneath the
  // card.
  backdrop.blocksTaps = true;

  // A rewarded card moves up by 60 to make room for the meter. Its body text then ends at 150 -
  // 362 - 22 = -234, well clear of the meter's top at -420 + 100 = -320.
  const Vec2 center{0, card.rewarded ? 150 : 90};
  Object& rays = image(root, "Rays", "ui/rays", at(center, {900, 900}), rgb(0x9ff5e6, 0.35f)).object();
  animate(rays, addMarquee(root, center, 1));
  label(root, "Title", "Placeholder ad", bright(56), at(center - Vec2(0, 300), {640, 72}));
  label(root, "Body", "A real ad would play here.", soft(30), at(center - Vec2(0, 362), {640, 44}));

  Object& safe = safeGroup(root);
  addAdMark(safe, at(kTopLeft, {66, -68}, {76, 46}));
  label(safe, "Source", card.format + " · " + card.network, soft(26, Align::Left), at(kTopLeft, {350, -68}, {460, 44}));
  Button& close = addRoundButton(safe, "adClose", "icons/close", at(kTopRight, {-66, -70}, {88, 95}));
  close.wayBack = true;
  return close;
}

RewardMeter buildRewardMeter(Object& root) {
  Object& box = image(root, "Reward", "ads/poster", at({0, -420}, {600, 200})).object();
  Object& track = image(box, "Track", "ui/bar_track", at({44, -4}, {420, 44})).object();
  picture(box, "Prize", "ui/coin_stack", at({-226, 4}, {96, 96}));
  // Initializers run in the order written, so the tick is created after the prize that it partly
  // overlaps. Caption and hint stay empty until the first call of show.
  return {
      .fill = image(track, "Fill", "ui/bar_fill_gold", stretch(6)),
      .caption = label(box, "Caption", "", bright(34), at({44, 50}, {420, 46})),
      .hint = label(box, "Hint", "", soft(23), at({44, -54}, {420, 34})),
      .tick = picture(box, "Tick", "ui/tick", at({-196, -30}, {52, 52})).object(),
  };
}

void RewardMeter::show(float elapsed, float total) const {
  const bool earned = elapsed >= total;
  fill->setFill(elapsed / total);
  // Rounding up keeps the count from reaching zero early: with a total of 3, an elapsed 0.4 reads
  // 3 and 2.9 still reads 1. At 3 the earned text takes over.
  caption->text = earned ? "Reward earned!" : fmt::format("Reward in {}", static_cast<int>(std::ceil(total - elapsed)));
  hint->text = earned ? "Close the ad to collect it" : "Close it now and there is no reward";
  tick->setActive(earned);
}

void buildBanner(Object& root, const Banner& banner) {
  if (banner.shape == Banner::Shape::Rectangle) {
    addPoster(root, banner, 0);
    return;
  }
  // A collapsible banner has the strip from the start, so it is already in place when the
  // expansion is hidden.
  addStrip(root, banner);
  if (banner.shape != Banner::Shape::Collapsible) return;

  Object& expansion = addPoster(root, banner, kStripHeight);
  Button& fold = addRoundButton(expansion, "adCollapse", "icons/chevron_down", at(kTopRight, {-56, -56}, {68, 74}));
  // A banner at the top folds upwards, so its chevron is turned round.
  if (banner.edge == Banner::Edge::Top) fold.object().find("Icon")->rotate({0, 0, 180});
  fold.wayBack = true;
  // The callback is copied out of the banner, since the handler runs long after that argument is
  // gone.
  fold.onClick(expansion.owned([&expansion, collapsed = banner.collapsed] {
    expansion.hide();
    if (collapsed) collapsed();
  }));
}

}  // namespace platform::standin
