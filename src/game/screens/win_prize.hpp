#pragma once

namespace game {

// What a win earns, its gold and its experience, is owed from the frame of the win, in which its level is stored too.
// The win screen pays it as it shows. A start that finds it owed, because a quit or a kill came before that screen,
// pays the plain amount. Either way the debt ends in the frame that pays it, so a win is paid once.

/// In the frame of the win.
void oweWinPrize();
/// True once for each win owed, which is then no longer owed: the caller pays it in the same frame.
bool takeOwedWin();
/// The gold of a win before any multiplier.
int drawWinGold();
/// At a start: a win whose screen never showed brings its gold, with no multiplier, and its experience, which may
/// leave the bonus of a full bar owed.
void payWinLeftUnpaid();

}  // namespace game
