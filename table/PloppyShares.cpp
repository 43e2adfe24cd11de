/*
 * Holds the bot's playing habits as constant tables and turns them into one action. ploppyShares
 * picks a row by the kind of hand (a splittable pair first, then soft, then hard), a column by the
 * dealer's up-card, and one of the cell's two sets by whether surrender is possible; it then moves
 * the double share elsewhere if the hand cannot double. ploppyPick maps a draw from 1 to 100 onto
 * the running sums of those shares. That last step relies on each set adding up to 100, which a
 * static_assert checks over the tables at compile time.
 */
#include "table/PloppyShares.h"

#include <array>
#include <cstddef>

namespace {
// One builder per action, so that a cell reads as a sum: H(65) + D(35) gives {65, 0, 35, 0, 0}.
// The sum is taken field by field and checks nothing itself; a wrong total is caught by the
// static_assert below the tables.
constexpr PloppyShares H(int n) { return {n, 0, 0, 0, 0}; }
constexpr PloppyShares S(int n) { return {0, n, 0, 0, 0}; }
constexpr PloppyShares D(int n) { return {0, 0, n, 0, 0}; }
constexpr PloppyShares P(int n) { return {0, 0, 0, n, 0}; }
constexpr PloppyShares R(int n) { return {0, 0, 0, 0, n}; }
constexpr PloppyShares operator+(PloppyShares a, PloppyShares b) {
  return {a.hit + b.hit, a.stand + b.stand, a.doubleDown + b.doubleDown, a.split + b.split,
          a.surrender + b.surrender};
}

// A cell's shares while surrender is possible and while it is not. Most cells have one set, which
// a row lists alone (hence the implicit constructor).
struct Cell {
  // withoutSurrender must hold no R share: ploppyShares returns that set as it stands, and the
  // compile-time check looks at totals only, so an R there would let a hand surrender when it
  // cannot.
  PloppyShares withSurrender, withoutSurrender;
  constexpr Cell(PloppyShares both) : withSurrender(both), withoutSurrender(both) {}
  constexpr Cell(PloppyShares with, PloppyShares without) : withSurrender(with), withoutSurrender(without) {}
};
// Up-cards 2 to 9, ten, ace.
using Row = std::array<Cell, 10>;

constexpr Row all(PloppyShares s) { return {s, s, s, s, s, s, s, s, s, s}; }

// Soft totals 13 to 21, with doubling possible.
constexpr Row kSoft13 = {H(65) + D(35), H(65) + D(35), H(65) + D(35), H(40) + D(60), H(40) + D(60),
                         H(90) + D(10), H(90) + D(10), H(100),        H(100),        H(100)};
// Serves soft 15 and soft 16 alike, as kSoft13 serves 13 and 14.
constexpr Row kSoft15 = {H(50) + D(50), H(50) + D(50), H(50) + D(50), H(50) + D(50), H(50) + D(50),
                         H(100),        H(100),        H(100),        H(100),        H(100)};
constexpr Row kSoft17 = {H(35) + S(15) + D(50),
                         H(35) + S(15) + D(50),
                         H(35) + S(15) + D(50),
                         H(35) + S(15) + D(50),
                         H(35) + S(15) + D(50),
                         H(100),
                         H(100),
                         H(100),
                         H(100),
                         H(100)};
// Where doubling is not possible the D share of this row goes to standing, so against 2 to 6 the
// hand then stands on all 100 draws.
constexpr Row kSoft18 = {S(50) + D(50), S(50) + D(50), S(50) + D(50), S(50) + D(50), S(50) + D(50),
                         S(100),        S(100),        H(50) + S(50), H(50) + S(50), H(50) + S(50)};
constexpr Row kSoft19 = {S(100), S(100), S(100), S(50) + D(50), S(50) + D(50),
                         S(100), S(100), S(100), S(100),        S(100)};

// Hard totals 4 to 21, with doubling possible.
constexpr Row kHard7 = {H(100), H(100), H(90) + D(10), H(90) + D(10), H(90) + D(10),
                        H(100), H(100), H(100),        H(100),        H(100)};
constexpr Row kHard8 = {H(80) + D(20), H(70) + D(30), H(60) + D(40), H(60) + D(40), H(60) + D(40),
                        H(80) + D(20), H(90) + D(10), H(100),        H(100),        H(100)};
constexpr Row kHard9 = {H(50) + D(50), H(40) + D(60), H(40) + D(60), H(40) + D(60), H(40) + D(60),
                        H(60) + D(40), H(80) + D(20), H(80) + D(20), H(100),        H(95) + D(5)};
constexpr Row kHard10 = {H(40) + D(60), H(40) + D(60), H(30) + D(70), H(30) + D(70), H(30) + D(70),
                         H(40) + D(60), H(40) + D(60), H(40) + D(60), H(60) + D(40), H(70) + D(30)};
constexpr Row kHard11 = {H(40) + D(60), H(40) + D(60), H(30) + D(70), H(30) + D(70), H(30) + D(70),
                         H(40) + D(60), H(40) + D(60), H(40) + D(60), H(50) + D(50), H(60) + D(40)};
constexpr Row kHard12 = {H(50) + S(50), H(50) + S(50), H(40) + S(60), H(40) + S(60), H(40) + S(60),
                         H(100),        H(100),        H(100),        H(100),        H(100)};
constexpr Row kHard13 = {H(40) + S(60), H(40) + S(60), H(30) + S(70), H(30) + S(70), H(30) + S(70),
                         H(100),        H(100),        H(100),        H(100),        H(100)};
// The braced cells give both sets: against a ten, 90 hit and 10 surrender while surrender is
// possible, 100 hit while it is not.
constexpr Row kHard14 = {
    H(20) + S(80), H(20) + S(80), H(10) + S(90), H(10) + S(90),           H(10) + S(90),
    H(100),        H(100),        H(100),        {H(90) + R(10), H(100)}, {H(80) + R(20), H(100)}};
// The second set is written out because no single rule derives it from the first. Against a ten,
// the 40 surrender points here split evenly between hit and stand (60 and 0 become 80 and 20),
// while in kHard16 the 50 points go 40 to hit and 10 to stand.
constexpr Row kHard15 = {H(10) + S(90),
                         H(10) + S(90),
                         S(100),
                         S(100),
                         S(100),
                         {H(80) + S(10) + R(10), H(90) + S(10)},
                         {H(70) + S(20) + R(10), H(80) + S(20)},
                         {H(70) + S(20) + R(10), H(80) + S(20)},
                         {H(60) + R(40), H(80) + S(20)},
                         {H(50) + R(50), H(75) + S(25)}};
constexpr Row kHard16 = {S(100),
                         S(100),
                         S(100),
                         S(100),
                         S(100),
                         {H(60) + S(30) + R(10), H(60) + S(40)},
                         {H(60) + S(30) + R(10), H(60) + S(40)},
                         {H(40) + S(30) + R(30), H(60) + S(40)},
                         {H(30) + S(20) + R(50), H(70) + S(30)},
                         {H(40) + S(10) + R(50), H(80) + S(20)}};
// The last hard row with cells of its own; hardRow sends 18 and above to kStandAll.
constexpr Row kHard17 = {S(100),
                         S(100),
                         S(100),
                         S(100),
                         S(100),
                         S(100),
                         S(100),
                         S(100),
                         {S(85) + R(15), S(100)},
                         {S(50) + R(50), S(100)}};

// Splittable pairs, by value.
constexpr Row kPair2 = {H(50) + P(50), H(50) + P(50), H(30) + P(70), H(30) + P(70), H(30) + P(70),
                        H(50) + P(50), H(75) + P(25), H(75) + P(25), H(100),        H(100)};
constexpr Row kPair4 = {H(75) + P(25),
                        H(75) + P(25),
                        H(75) + P(25),
                        H(20) + D(20) + P(60),
                        H(20) + D(20) + P(60),
                        H(80) + D(10) + P(10),
                        H(90) + P(10),
                        H(90) + P(10),
                        H(100),
                        H(100)};
// Used only while the pair can split; otherwise 5,5 reads kHard10. When it can split but not
// double, the 75 goes to Hit, so against a 6 the shares become 95 hit and 5 split.
constexpr Row kPair5 = {H(20) + D(75) + P(5), H(20) + D(75) + P(5), H(20) + D(75) + P(5),
                        H(20) + D(75) + P(5), H(20) + D(75) + P(5), H(40) + D(60),
                        H(40) + D(60),        H(40) + D(60),        H(50) + D(50),
                        H(60) + D(40)};
constexpr Row kPair6 = {P(100),        P(100),        P(100),        P(100), P(100),
                        H(80) + P(20), H(90) + P(10), H(90) + P(10), H(100), H(100)};
constexpr Row kPair7 = {P(100),
                        P(100),
                        P(100),
                        P(100),
                        P(100),
                        H(20) + P(80),
                        H(80) + P(20),
                        H(80) + P(20),
                        {H(70) + P(20) + R(10), H(80) + P(20)},
                        {H(90) + R(10), H(100)}};
constexpr Row kPair8 = {P(100),
                        P(100),
                        P(100),
                        P(100),
                        P(100),
                        P(100),
                        P(100),
                        P(100),
                        {S(10) + P(70) + R(20), S(10) + P(90)},
                        {P(50) + R(50), S(10) + P(90)}};
constexpr Row kPair9 = {S(25) + P(75), S(25) + P(75), S(25) + P(75), S(25) + P(75), S(25) + P(75),
                        S(75) + P(25), S(35) + P(65), S(35) + P(65), S(85) + P(15), S(85) + P(15)};
constexpr Row kPairT = {S(100), S(100), S(90) + P(10), S(90) + P(10), S(90) + P(10),
                        S(100), S(100), S(100),        S(100),        S(100)};

// Rows for the hands without a table of their own: hard 6 or less hits, hard 18 or more and soft
// 20 or more stand, and pairs that pairRow does not list, aces among them, split.
constexpr Row kHitAll = all(H(100));
constexpr Row kStandAll = all(S(100));
constexpr Row kSplitAll = all(P(100));

// The total matters because ploppyPick gives Surrender whatever lies beyond the other four shares.
// A set adding up to 95 would turn draws 96 to 100 into surrenders, even for a hand that cannot
// surrender.
constexpr bool addsUpTo100(const PloppyShares& s) {
  return s.hit + s.stand + s.doubleDown + s.split + s.surrender == 100;
}
// A new row has to be added to this list by hand, or its totals go unchecked. The three rows made
// by all() are left out, as each of their cells is a single share of 100.
constexpr bool everyCellAddsUpTo100() {
  for (const Row* row : {&kSoft13, &kSoft15, &kSoft17, &kSoft18, &kSoft19, &kHard7,  &kHard8,  &kHard9,
                         &kHard10, &kHard11, &kHard12, &kHard13, &kHard14, &kHard15, &kHard16, &kHard17,
                         &kPair2,  &kPair4,  &kPair5,  &kPair6,  &kPair7,  &kPair8,  &kPair9,  &kPairT})
    for (const Cell& c : *row)
      if (!addsUpTo100(c.withSurrender) || !addsUpTo100(c.withoutSurrender)) return false;
  return true;
}
static_assert(everyCellAddsUpTo100(), "a Ploppy cell's shares must add up to 100");

// Takes the value of one card, not the pair's total. The default is the ace's row, and it also
// catches any value outside 2 to 10.
const Row& pairRow(int value) {
  switch (value) {
    case 2:
    case 3:
      return kPair2;
    case 4:
      return kPair4;
    case 5:
      return kPair5;
    case 6:
      return kPair6;
    case 7:
      return kPair7;
    case 8:
      return kPair8;
    case 9:
      return kPair9;
    case 10:
      return kPairT;
    default:
      return kSplitAll;
  }
}

// The two early returns keep the index inside kRows: only 7 to 17 get past them, giving entries 0
// to 10. A row added to or taken from the array must move these limits with it.
const Row& hardRow(int total) {
  static const Row* const kRows[] = {&kHard7,  &kHard8,  &kHard9,  &kHard10, &kHard11, &kHard12,
                                     &kHard13, &kHard14, &kHard15, &kHard16, &kHard17};
  if (total <= 6) return kHitAll;
  if (total >= 18) return kStandAll;
  return *kRows[total - 7];
}

// Totals count the ace as 11, so 13 is A,2. From 20 up the default stands.
const Row& softRow(int total) {
  switch (total) {
    case 13:
    case 14:
      return kSoft13;
    case 15:
    case 16:
      return kSoft15;
    case 17:
      return kSoft17;
    case 18:
      return kSoft18;
    case 19:
      return kSoft19;
    default:
      // Two aces that can split no more have no soft row: they play as the chart reads them,
      // a hard 12.
      return total <= 12 ? kHard12 : kStandAll;
  }
}
}  // namespace

// splittable is tested before softhand, so two aces that can split take the pair row although they
// are also a soft hand. Example: a hard 16 against a ten that may surrender reads kHard16, column
// 8, and returns {30, 20, 0, 0, 50}.
PloppyShares ploppyShares(int handtotal, int card1, int dealerup, bool softhand, bool doubleable,
                          bool splittable, bool surrenderable) {
  const Row& row = splittable ? pairRow(card1) : softhand ? softRow(handtotal) : hardRow(handtotal);
  // Up-cards 2 to 11 map to columns 0 to 9. Any other value reads the ace's column, so an ace
  // passed as 1 works too, and the index cannot leave the row.
  const int column = dealerup >= 2 && dealerup <= 11 ? dealerup - 2 : 9;
  const Cell& cell = row[static_cast<std::size_t>(column)];
  // A copy, so moving the double share below leaves the constant table untouched.
  PloppyShares shares = surrenderable ? cell.withSurrender : cell.withoutSurrender;
  if (!doubleable) {
    // A soft 18 or 19 that cannot double stands instead; every other hand hits. That holds for
    // 4,4 and 5,5 too, which can lack the double only on a split hand without DAS.
    const bool standsInstead = softhand && !splittable && (handtotal == 18 || handtotal == 19);
    (standsInstead ? shares.stand : shares.hit) += shares.doubleDown;
    // Clearing the share after moving it keeps the total at 100 and leaves ploppyPick no draw that
    // doubles. Hard 11 against a 6 goes from 30 hit and 70 double to 100 hit.
    shares.doubleDown = 0;
  }
  return shares;
}

// Each test compares the draw with a running sum, so the order of the tests is the order of the
// bands. With {30, 20, 0, 0, 50}, draws 1 to 30 hit, 31 to 50 stand and 51 to 100 surrender; a
// share of zero has an empty band. Draws must start at 1: a 0 would pass the first test even with
// no hit share.
ActionCode ploppyPick(const PloppyShares& s, int r) {
  if (r <= s.hit) return ActionHit;
  if (r <= s.hit + s.stand) return ActionStand;
  if (r <= s.hit + s.stand + s.doubleDown) return ActionDouble;
  if (r <= s.hit + s.stand + s.doubleDown + s.split) return ActionSplit;
  return ActionSurrender;
}
