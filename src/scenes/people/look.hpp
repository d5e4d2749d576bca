#pragma once

#include "engine/math.hpp"

namespace scenes {

enum class HairStyle { Bald, Short, Quiff, Curls, Bob, Long, Ponytail, Buns };
enum class Outfit { Tee, Jumper, Jacket, Waistcoat, Dress, Coat };
enum class Headwear { None, Cap, Trilby, Headphones, Bow, BobbleHat, WitchHat, SquidHat };
enum class FaceExtra { None, Glasses, Shades, Moustache, Beard };

/// How many triangles a person may cost.
enum class Detail {
  Full,   ///< About 500.
  Crowd,  ///< About 300, for those who are only seen from afar.
};

/// All that tells one person from another.
struct Look {
  engine::Color skin = engine::rgb(0xF6C9A0);
  engine::Color hair = engine::rgb(0x5A3220);
  engine::Color top = engine::rgb(0x3BB4FF);
  engine::Color bottom = engine::rgb(0x2E3A78);
  engine::Color accent = engine::kWhite;  ///< Stripes, belts, ties and hats.
  HairStyle hairStyle = HairStyle::Short;
  Outfit outfit = Outfit::Tee;
  Headwear headwear = Headwear::None;
  FaceExtra extra = FaceExtra::None;
};

inline constexpr int kGuestLooks = 16;

/// One of the regulars; the numbers go round. 2, 5, 7, 8, 9, 12, 13 and 15 are women.
Look guestLook(int number);
/// The bartender.
Look hostLook();
Look discJockeyLook();

}  // namespace scenes
