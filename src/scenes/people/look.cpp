#include "scenes/people/look.hpp"

#include <array>

namespace scenes {
namespace {

using engine::rgb;
using enum HairStyle;
using enum Outfit;
using enum FaceExtra;

const engine::Color kFair = rgb(0xFFD9BC), kPeach = rgb(0xF9C49A), kTan = rgb(0xE2A173), kBrown = rgb(0xB97A4E),
                    kDeep = rgb(0x8F5A3A);
const engine::Color kBlack = rgb(0x2F2638), kChestnut = rgb(0x74401F), kGinger = rgb(0xE5692A), kBlond = rgb(0xFFD05C),
                    kSilver = rgb(0xE3E3EE);
const engine::Color kDenim = rgb(0x3558A8), kNavy = rgb(0x2C2F63), kSand = rgb(0xD9B27C), kCream = rgb(0xFFF6E4);
constexpr Headwear kBare = Headwear::None;

const std::array<Look, kGuestLooks> kGuests{{
    {kPeach, kChestnut, rgb(0xFF5A52), kDenim, kCream, Quiff, Tee},
    {kDeep, kBlack, rgb(0xFFC531), kNavy, rgb(0xFF7A2F), Curls, Jumper},
    {kFair, kGinger, rgb(0x2FD0A0), rgb(0x1C6A66), kCream, Ponytail, Dress},
    {kTan, kBlack, rgb(0x3B8CFF), kSand, rgb(0xFF5A52), Short, Tee, Headwear::Cap},
    {kFair, kSilver, rgb(0x9A5CD8), kNavy, rgb(0xFFC531), Bald, Jacket, kBare, Moustache},
    {kBrown, kBlack, rgb(0xFF5FA8), rgb(0x6B2A78), rgb(0xFFE36B), Buns, Dress},
    {kPeach, kBlond, rgb(0x22C3DD), kCream, rgb(0xFF5FA8), Quiff, Jacket, kBare, Shades},
    {kFair, kBlond, rgb(0x8B6BFF), kNavy, rgb(0xFF5FA8), Long, Dress, Headwear::Bow},
    {kTan, kBlack, rgb(0xFF8A2B), kDenim, kCream, Bob, Jumper, kBare, Glasses},
    {kDeep, rgb(0x5B2C22), rgb(0xFFDA3B), rgb(0xE0457B), rgb(0x22C3DD), Curls, Dress, Headwear::Bow},
    {kPeach, kGinger, rgb(0x43B756), rgb(0x5C3D2E), rgb(0x5C3D2E), Short, Waistcoat, Headwear::Trilby, Beard},
    {kBrown, kBlack, kCream, rgb(0xD8404A), rgb(0xD8404A), Short, Jumper, kBare, Glasses},
    {kFair, rgb(0xFF7CC4), rgb(0x35C8F5), kNavy, kCream, Bob, Tee},
    {kTan, kChestnut, rgb(0xF03E56), kBlack, rgb(0xFFD05C), Long, Dress},
    {kDeep, kBlack, rgb(0xF4F0FF), rgb(0x7A4BE0), rgb(0x7A4BE0), Short, Jacket, Headwear::Trilby},
    {kPeach, rgb(0x4FB6FF), rgb(0xB5EB4A), rgb(0x6B2A78), rgb(0x6B2A78), Buns, Tee},
}};

}  // namespace

Look guestLook(int number) { return kGuests[static_cast<unsigned>(number) % kGuests.size()]; }

Look hostLook() { return {kPeach, kChestnut, rgb(0xC72F52), kNavy, rgb(0xFFC531), Quiff, Waistcoat, kBare, Moustache}; }

Look discJockeyLook() {
  return {kBrown, kBlack, rgb(0x2FE0C8), kNavy, rgb(0xFF4FA3), Short, Jumper, Headwear::Headphones, Shades};
}

}  // namespace scenes
