#pragma once

#include <string>
#include <string_view>

#include "engine/ui.hpp"

// The look that every screen shares. Lengths are canvas units; the art is in assets/sprites/ui and icons.
namespace scenes::style {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::ui::Placement;

inline const Color kNight = engine::rgb(0x1a1040);
inline const Color kInk = engine::rgb(0x2a1566);  ///< Text on cream, white and gold.
inline const Color kDim = engine::rgb(0x0b0522, 0.78f);
inline const Color kLavender = engine::rgb(0xcfc4ff);
inline const Color kGold = engine::rgb(0xffd84a);
inline const Color kPink = engine::rgb(0xff5fae);
inline const Color kMint = engine::rgb(0x7cf07a);
inline const Color kSky = engine::rgb(0x5fd4ff);

/// The sorting orders of the canvases, from back to front.
enum Order {
  kSignOrder = 90,  ///< Pinned to the world.
  kHudOrder = 100,
  kScreenOrder = 200,
  kMoneyOrder = 300,
  kDialogOrder = 400,
  kLoadingOrder = 500,
  kPopupOrder = 600,
  kSplashOrder = 700,
  kAdOrder = 900,
};

inline constexpr float kBannerHeight = 110;
/// What a level's HUD takes of the safe area; the bottom one includes the banner.
inline constexpr float kHudTopHeight = 150;
inline constexpr float kHudBottomHeight = kBannerHeight + 150;
/// The centres of the buttons in the top corners, from those corners.
inline const Vec2 kTopLeftSlot{66, -70}, kTopRightSlot{-66, -70};
inline const Vec2 kIconButtonSize{92, 96}, kButtonSize{400, 112};

/// Green goes on, orange shows an ad, red declines, grey cannot be afforded and purple is everything else.
enum class Tone { Purple, Green, Orange, Pink, Blue, Red, Grey, Dark };

/// White with a dark edge: readable on anything.
engine::ui::TextStyle heading(float size = 48);
/// Soft and wrapping, for sentences on a panel.
engine::ui::TextStyle body(float size = 30);
engine::ui::TextStyle gold(float size = 40);
engine::ui::TextStyle ink(float size = 30);
engine::ui::TextStyle aligned(engine::ui::TextStyle text, engine::ui::Align align);

// Buttons. `name` is the control's name, and `icon` a file of assets/sprites/icons.
engine::ui::Button& textButton(Object& parent, std::string name, std::string text, Tone tone, const Placement& place,
                               std::string_view icon = {});
engine::ui::Button& iconButton(Object& parent, std::string name, std::string_view icon, Tone tone,
                               const Placement& place);
engine::ui::Button& roundButton(Object& parent, std::string name, std::string_view icon, Tone tone,
                                const Placement& place);
/// A coin and an amount.
engine::ui::Button& priceButton(Object& parent, std::string name, std::string price, const Placement& place);
/// Orange, with the mark that tells of a rewarded ad.
engine::ui::Button& adButton(Object& parent, std::string name, std::string text, const Placement& place);
/// Words alone, for the choice that is not encouraged.
engine::ui::Button& linkButton(Object& parent, std::string name, std::string text, const Placement& place);
/// The parts of those buttons. Each throws when the button has no such part.
engine::ui::Label& captionOf(const engine::ui::Button& button);
engine::ui::Image& iconOf(const engine::ui::Button& button);
engine::ui::Image& faceOf(const engine::ui::Button& button);
/// Marks the button as its screen's way back or its popup's close, which Escape presses.
engine::ui::Button& wayBack(engine::ui::Button& button);
/// On the top right corner of a button.
engine::ui::Image& adBadge(Object& button);
engine::ui::Label& countBadge(Object& button, std::string text);

/// Any sprite, whole and undistorted.
engine::ui::Image& picture(Object& parent, std::string name, std::string_view spritePath, const Placement& place,
                           Color color = engine::kWhite);
/// The brass-rimmed board, a raised card and a sunken well. Each gives the object to put things on.
Object& panel(Object& parent, std::string name, const Placement& place);
Object& card(Object& parent, std::string name, const Placement& place);
Object& inset(Object& parent, std::string name, const Placement& place);
/// A dark capsule with a value, and a sprite over its left end unless that path is empty.
engine::ui::Label& pill(Object& parent, std::string name, std::string_view spritePath, std::string text,
                        const Placement& place);
/// At its best 128 high. There are also "ui/ribbon_blue" and "ui/ribbon_gold".
engine::ui::Label& ribbon(Object& parent, std::string text, const Placement& place,
                          std::string_view spritePath = "ui/ribbon");
/// Gives the fill, for `setFill`; its parent is the track. There are also "ui/bar_fill_gold", "_green" and "_pink".
engine::ui::Image& progressBar(Object& parent, std::string name, const Placement& place,
                               std::string_view fillPath = "ui/bar_fill");

/// The part of the screen that is clear of notches and of the banner. The parent should fill the screen.
Object& safeContent(Object& parent);
/// Marks a dim, and so what lies beside it: a dialog or a hint that is over the screen for a while.
inline constexpr std::string_view kDimTag = "Dim";
/// Darkens all that is below and takes its taps.
engine::ui::Image& dim(Object& parent);
/// The bar at night, over the whole screen; it takes the taps too.
Object& nightBackdrop(Object& parent);

struct Dialog {
  Object& panel;  ///< Keep 100 clear at its top, for the title, and 44 at the other sides.
  engine::ui::Label& title;
  engine::ui::Button* close;  ///< Null when it was given no name.
};
/// Fills `root`, a widget over the whole screen, with a dim and a titled panel that pops in whenever it is shown.
Dialog dialog(Object& root, std::string title, Vec2 size, std::string closeName = {});

}  // namespace scenes::style
