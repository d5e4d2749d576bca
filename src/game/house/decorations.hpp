#pragma once

// Which of the room's decorations the player owns, and what the others cost.
namespace game::decorations {

inline constexpr int kCount = 18;

/// The values of `PrefsUtils::Free`.
enum FreeStage { kNothingGiven, kFirstGiven, kSecondGiven, kFreeOver };

constexpr bool isSlot(int slot) { return slot >= 0 && slot < kCount; }

/// An owned decoration's key holds its own number, so decoration 0 is owned from the start.
bool isOwned(int slot);
void markOwned(int slot);
int ownedCount();
int priceOf(int slot);

/// A decoration was given and the picker has not been opened since.
bool isGiftPending();
/// Gives decoration 0 at level 4 of either mode and decoration 1 at level 5. It runs once a launch.
void grantGifts();

}  // namespace game::decorations
