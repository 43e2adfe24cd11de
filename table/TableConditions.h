#pragma once

/*
 * The rules of the table now in play: whether the dealer hits soft 17, doubling after a split,
 * late surrender, re-splitting aces, the number of decks in the shoe and how deep it is dealt,
 * what a natural pays and which two-card totals may double. Made anew when the table opens and
 * never saved; the practice set-up changes the rules it offers, the rest stay fixed.
 */
struct tableConditions {
  bool H17 = true;
  bool DAS = true;
  bool Surrender = true;
  /// Splits per seat and round (so at most four hands).
  int splitsAllowed = 3;
  bool RSA = true;
  /// Decks in the shoe: 2, 6 or 8.
  int shoeSize = 6;
  /// Lowest and highest fraction of the shoe dealt before the cut card.
  float penetrationMin = 0.80f;
  float penetrationMax = 0.86f;
  /// A natural pays the stake times this.
  float blackjackPayout = 1.5f;
  /// Two-card totals that may double: 0 any, 1 totals 9 to 11, 2 totals 10 and 11.
  int doubleRule = 0;
};
