#pragma once
// How the Ploppy bot plays: for each hand and dealer up-card, the share in percent of each
// action it takes, a weak player's mix of good and bad habits. One draw from 1 to 100 picks the
// action. It never doubles, splits or surrenders when the hand cannot.

#include "core/cards/ActionCode.h"

struct PloppyShares {
  int hit = 0, stand = 0, doubleDown = 0, split = 0, surrender = 0;
  friend bool operator==(const PloppyShares&, const PloppyShares&) = default;
};

/// The shares for a hand: a splittable pair by its cards' value (`card1`, the ace 11), else a
/// soft or hard total. Without doubling the Double share goes to Hit (to Stand for soft 18 and
/// 19); without surrender the hand takes the row's no-surrender shares.
[[nodiscard]] PloppyShares ploppyShares(int handtotal, int card1, int dealerup, bool softhand,
                                        bool doubleable, bool splittable, bool surrenderable);

/// The action for a draw `r` of 1 to 100: Hit up to the hit share, then Stand, Double, Split,
/// and Surrender for the rest.
[[nodiscard]] ActionCode ploppyPick(const PloppyShares& shares, int r);
