/*
 * Keeps the count-based departures from basic strategy as one flat list, and answers from it both
 * for play and for the index-chart pictures. Each entry ties a table, a hand row and an up-card to
 * a cell of count ranges, with a bit mask of the index sets that share it. The list is built on
 * first use and then only read, so pointers into it stay good. indexAction tries the tables in
 * order through lookUp and indexCell and falls back on the chart's action, while indexRows
 * collects the hand rows of one table.
 */
#include "table/IndexPlays.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
// T and A are card values rather than actions: T serves both as an up-card and as the pair value
// in pair(T), and the ace is 11, the top of the up-card range.
constexpr ActionCode H = ActionHit, S = ActionStand, D = ActionDouble, P = ActionSplit, R = ActionSurrender;
constexpr int A = 11, T = 10;

// Set n owns bit n, so set 3 is 8. No mask below holds bit 0, which is why set 0 finds no cell and
// leaves every hand to the chart.
constexpr unsigned bit(int set) { return 1u << set; }
constexpr unsigned kTop22 = bit(1) | bit(2), kTop22H17 = bit(1), kTop22S17 = bit(2);
constexpr unsigned kFull = bit(3) | bit(4) | bit(5) | bit(6);
// The Full sets are divided two ways: 3 and 5 against 4 and 6 by the dealer's soft 17 rule, 3 and
// 4 against 5 and 6 by doubling after splits. A row filed under one half says nothing for the
// other half.
constexpr unsigned kFullH17 = bit(3) | bit(5), kFullS17 = bit(4) | bit(6);
constexpr unsigned kFullDAS = bit(3) | bit(4), kFullNoDAS = bit(5) | bit(6);

// Bounds are inclusive, so atLeast(D, 4) already doubles at exactly 4. The negated int maximum is
// still a valid int, so an open lower end needs no special case.
constexpr IndexRange atLeast(ActionCode a, int t) { return {a, t, kAnyCount}; }
constexpr IndexRange atMost(ActionCode a, int t) { return {a, -kAnyCount, t}; }
constexpr IndexRange between(ActionCode a, int low, int high) { return {a, low, high}; }

template <class... Parts>
constexpr IndexCell cell(Parts... parts) {
  // The part count matters: unused parts keep the IndexRange defaults, which read as a hit at
  // every count, so a reader must stop after the parts given here. More than three parts do not
  // compile.
  return {{parts...}, static_cast<int>(sizeof...(Parts)), false};
}
template <class... Parts>
constexpr IndexCell withoutSurrender(Parts... parts) {
  // A marked cell is passed over while surrender is possible, and the hand goes on to the next
  // table or to the chart. The mark covers the whole cell, not single parts.
  IndexCell c = cell(parts...);
  c.onlyWithoutSurrender = true;
  return c;
}

constexpr IndexHand hard(int total) { return {IndexRowKind::Hard, total}; }
constexpr IndexHand soft(int total) { return {IndexRowKind::Soft, total}; }
// Takes the value of one card, not the total: 8,8 is pair(8), which never equals hard(16).
constexpr IndexHand pair(int value) { return {IndexRowKind::Pair, value}; }

struct Entry {
  IndexTable table;
  IndexHand hand;
  int up;
  // Bit mask of the sets that share this play, tested by inSet; one entry can serve several sets.
  unsigned sets;
  IndexCell cell;
};

using Cells = std::initializer_list<std::pair<int, IndexCell>>;

// Every play of every set, row by row as the printed charts show them; a row's cells are its
// up-cards from 2 to the ace.
std::vector<Entry> buildEntries() {
  std::vector<Entry> e;
  // Unrolls a row into one entry per up-card. indexCell stops at the first match, so two rows must
  // not give the same table, hand and up-card to a set they share: the later one would never be
  // read.
  const auto row = [&e](IndexTable table, IndexHand hand, unsigned sets, Cells cells) {
    for (const auto& [up, c] : cells) e.push_back({table, hand, up, sets, c});
  };
  using enum IndexTable;

  // Top 22 (no soft hand has a play).
  row(Doubles, hard(9), kTop22, {{2, cell(atLeast(D, 1))}, {7, cell(atLeast(D, 3))}});
  row(Doubles, hard(10), kTop22, {{T, cell(atLeast(D, 4))}});
  // The ace's threshold depends on the dealer's rule (3 here, 4 for S17), so it gets a row per
  // rule while the ten above is shared.
  row(Doubles, hard(10), kTop22H17, {{A, cell(atLeast(D, 3))}});
  row(Doubles, hard(10), kTop22S17, {{A, cell(atLeast(D, 4))}});
  row(Doubles, hard(11), kTop22H17, {{A, cell(atLeast(D, 0))}});
  row(Doubles, hard(11), kTop22S17, {{A, cell(atLeast(D, 1))}});
  // A cell names only the departure. 12 against a 2 stands from 3, and at 2 or below the chart
  // decides; against a 4 the listed action is the hit at -1 and below, and from 0 up the chart
  // decides.
  row(Stands, hard(12), kTop22,
      {{2, cell(atLeast(S, 3))},
       {3, cell(atLeast(S, 2))},
       {4, cell(atMost(H, -1))},
       {5, cell(atMost(H, -3))}});
  row(Stands, hard(12), kTop22H17, {{6, cell(atMost(H, -4))}});
  row(Stands, hard(12), kTop22S17, {{6, cell(atMost(H, -2))}});
  row(Stands, hard(13), kTop22, {{2, cell(atMost(H, -1))}, {3, cell(atMost(H, -3))}});
  // With surrender possible this cell is skipped, and the surrender row for 15 against a ten
  // covers every count instead: hit up to -1, surrender from 0.
  row(Stands, hard(15), kTop22, {{T, withoutSurrender(atLeast(S, 4))}});
  row(Stands, hard(16), kTop22, {{9, withoutSurrender(atLeast(S, 4))}, {T, withoutSurrender(atLeast(S, 0))}});
  row(Splits, pair(T), kTop22, {{5, cell(atLeast(P, 5))}, {6, cell(atLeast(P, 4))}});
  row(Surrenders, hard(14), kTop22, {{T, cell(atLeast(R, 3))}});
  // The two cells differ below their surrender point: against a 9 a count of 1 is uncovered and
  // passes on to the later tables, while against a ten every count is answered here.
  row(Surrenders, hard(15), kTop22, {{9, cell(atLeast(R, 2))}, {T, cell(atMost(H, -1), atLeast(R, 0))}});
  row(Surrenders, hard(15), kTop22H17, {{A, cell(atLeast(R, -1))}});
  row(Surrenders, hard(15), kTop22S17, {{A, cell(atLeast(R, 1))}});

  // Full: surrenders.
  row(Surrenders, hard(13), kFull, {{T, cell(atMost(H, 7), atLeast(R, 8))}});
  row(Surrenders, hard(14), kFull,
      {{9, cell(atMost(H, 6), atLeast(R, 7))}, {T, cell(atMost(H, 2), atLeast(R, 3))}});
  // Three parts that meet without a gap: a count of 3 hits, 4 to 14 surrenders, 15 and up stands.
  // Moving one bound means moving its neighbour, or a count falls through to the later tables.
  row(Surrenders, hard(14), kFullH17, {{A, cell(atMost(H, 3), between(R, 4, 14), atLeast(S, 15))}});
  row(Surrenders, hard(14), kFullS17, {{A, cell(atMost(H, 5), atLeast(R, 6))}});
  // Against an 8 the middle part is narrow: 4 hits, 5 and 6 stand, 7 surrenders.
  row(Surrenders, hard(15), kFull,
      {{8, cell(atMost(H, 4), between(S, 5, 6), atLeast(R, 7))},
       {9, cell(atMost(H, 1), atLeast(R, 2))},
       {T, cell(atMost(H, -1), atLeast(R, 0))}});
  row(Surrenders, hard(15), kFullH17, {{A, cell(atMost(H, -2), between(R, -1, 14), atLeast(S, 15))}});
  row(Surrenders, hard(15), kFullS17, {{A, cell(atMost(H, 0), atLeast(R, 1))}});
  // 16 against an 8 surrenders from 4 and is silent below. Its cell in the stands table is marked
  // for play without surrender, so at 3 or less the chart decides.
  row(Surrenders, hard(16), kFull,
      {{8, cell(atLeast(R, 4))},
       {9, cell(atMost(H, -1), atLeast(R, 0))},
       {T, cell(atMost(H, -3), atLeast(R, -2))}});
  row(Surrenders, hard(16), kFullH17, {{A, cell(atMost(H, -5), between(R, -4, 14), atLeast(S, 15))}});
  row(Surrenders, hard(16), kFullS17, {{A, cell(atMost(H, -2), atLeast(R, -1))}});
  row(Surrenders, hard(17), kFull, {{T, cell(atMost(S, 11), atLeast(R, 12))}});
  // The order is reversed here: surrender is the low-count action, up to 1, and standing takes
  // over from 2.
  row(Surrenders, hard(17), kFullH17, {{A, cell(atMost(R, 1), atLeast(S, 2))}});
  // 7,7 against a 9 has no cell: the chart answers at every count.
  row(Surrenders, pair(7), kFull, {{T, cell(atMost(H, 1), atLeast(R, 2))}});
  row(Surrenders, pair(7), kFullH17, {{A, cell(atMost(H, 1), between(R, 2, 12), atLeast(S, 13))}});
  row(Surrenders, pair(7), kFullS17, {{A, cell(atMost(H, 4), atLeast(R, 5))}});
  row(Surrenders, pair(8), kFull,
      {{9, cell(atMost(P, 6), atLeast(R, 7))}, {T, cell(atMost(P, 0), atLeast(R, 1))}});
  // 8,8 against an ace in the S17 sets: the split table's cell.
  row(Surrenders, pair(8), kFullH17, {{A, cell(atMost(H, -6), between(R, -5, 3), atLeast(P, 4))}});

  // Full: splits. A No DAS row replaces the whole DAS row in sets 5 and 6; 4,4 and 7,7 split by
  // count only with doubling after splits.
  row(Splits, pair(2), kFullDAS,
      {{2, cell(atMost(H, -3))},
       {3, cell(atMost(H, -6))},
       {4, cell(atMost(H, -8))},
       {5, cell(atMost(H, -10))},
       {8, cell(atLeast(P, 5))}});
  // There is no cell against an 8, though the DAS row has one; in sets 5 and 6 the chart alone
  // decides 2,2 against an 8.
  row(Splits, pair(2), kFullNoDAS,
      {{2, cell(atLeast(P, 7))},
       {3, cell(atLeast(P, 3))},
       {4, cell(atMost(H, -1))},
       {5, cell(atMost(H, -5))}});
  row(Splits, pair(3), kFullDAS,
      {{2, cell(atMost(H, -1))},
       {3, cell(atMost(H, -4))},
       {4, cell(atMost(H, -8))},
       {5, cell(atMost(H, -10))},
       {8, cell(atLeast(P, 5))}});
  row(Splits, pair(3), kFullNoDAS,
      {{2, cell(atLeast(P, 8))},
       {3, cell(atLeast(P, 3))},
       {4, cell(atMost(H, -1))},
       {5, cell(atMost(H, -3))}});
  row(Splits, pair(4), kFullDAS,
      {{3, cell(atLeast(P, 7))},
       {4, cell(atLeast(P, 3))},
       {5, cell(atMost(H, -2))},
       {6, cell(atMost(H, -6))}});
  row(Splits, pair(6), kFullDAS,
      {{2, cell(atMost(H, -3))},
       {3, cell(atMost(H, -5))},
       {4, cell(atMost(H, -7))},
       {5, cell(atMost(H, -9))}});
  row(Splits, pair(6), kFullNoDAS,
      {{2, cell(atLeast(P, 1))},
       {3, cell(atMost(H, -2))},
       {4, cell(atMost(H, -4))},
       {5, cell(atMost(H, -6))}});
  row(Splits, pair(7), kFullDAS, {{8, cell(atLeast(P, 5))}});
  // With surrender possible, the 8,8 surrender row already covers a ten at every count (split up
  // to 0, surrender from 1). Without it, this cell stands from 6 and the chart decides below.
  row(Splits, pair(8), kFull, {{T, withoutSurrender(atLeast(S, 6))}});
  row(Splits, pair(8), kFullH17, {{A, withoutSurrender(atMost(H, -2))}});
  // Unmarked, unlike the H17 row above: the S17 sets have no surrender cell for 8,8 against an
  // ace, so this cell has to answer with or without surrender.
  row(Splits, pair(8), kFullS17, {{A, cell(atMost(H, -2))}});
  // No cell against a ten: 9,9 is not read by its total afterwards, so the chart's action stands
  // there.
  row(Splits, pair(9), kFullDAS,
      {{2, cell(atMost(S, -3))},
       {3, cell(atMost(S, -5))},
       {4, cell(atMost(S, -6))},
       {5, cell(atMost(S, -7))},
       {6, cell(atMost(S, -9))},
       {7, cell(atLeast(P, 3))},
       {8, cell(atMost(S, -9))},
       {9, cell(atMost(S, -10))},
       {A, cell(atLeast(P, 2))}});
  row(Splits, pair(9), kFullNoDAS,
      {{2, cell(atMost(S, -3))},
       {3, cell(atMost(S, -3))},
       {4, cell(atMost(S, -4))},
       {5, cell(atMost(S, -5))},
       {6, cell(atMost(S, -7))},
       {7, cell(atLeast(P, 6))},
       {8, cell(atMost(S, -9))},
       {9, cell(atMost(S, -10))},
       {A, cell(atLeast(P, 2))}});
  row(Splits, pair(T), kFull,
      {{2, cell(atLeast(P, 10))},
       {3, cell(atLeast(P, 8))},
       {4, cell(atLeast(P, 6))},
       {5, cell(atLeast(P, 5))},
       {6, cell(atLeast(P, 4))},
       {7, cell(atLeast(P, 13))}});

  // Full: doubles.
  row(Doubles, hard(6), kFull, {{5, cell(atLeast(D, 11))}, {6, cell(atLeast(D, 12))}});
  row(Doubles, hard(7), kFull,
      {{4, cell(atLeast(D, 12))}, {5, cell(atLeast(D, 10))}, {6, cell(atLeast(D, 9))}});
  // In the No DAS sets this row also answers 4,4, which indexAction turns into a hard 8 once the
  // splits table has no answer.
  row(Doubles, hard(8), kFull,
      {{2, cell(atLeast(D, 13))},
       {3, cell(atLeast(D, 9))},
       {4, cell(atLeast(D, 6))},
       {5, cell(atLeast(D, 4))},
       {6, cell(atLeast(D, 2))}});
  row(Doubles, hard(9), kFull,
      {{2, cell(atLeast(D, 1))},
       {3, cell(atMost(H, -1))},
       {4, cell(atMost(H, -3))},
       {5, cell(atMost(H, -5))},
       {6, cell(atMost(H, -7))},
       {7, cell(atLeast(D, 3))},
       {8, cell(atLeast(D, 8))}});
  // Also answers 5,5 in each of the Full sets, since no splits row exists for that pair.
  row(Doubles, hard(10), kFull,
      {{2, cell(atMost(H, -9))},
       {3, cell(atMost(H, -10))},
       {7, cell(atMost(H, -7))},
       {8, cell(atMost(H, -5))},
       {9, cell(atMost(H, -2))},
       {T, cell(atLeast(D, 4))}});
  row(Doubles, hard(10), kFullH17, {{A, cell(atLeast(D, 3))}});
  row(Doubles, hard(10), kFullS17, {{A, cell(atLeast(D, 4))}});
  row(Doubles, hard(11), kFull,
      {{7, cell(atMost(H, -10))},
       {8, cell(atMost(H, -7))},
       {9, cell(atMost(H, -5))},
       {T, cell(atMost(H, -5))}});
  // The Top 22 set for this rule lists the same turning point from the other side, as a double
  // from 0; here the hit up to -1 is listed and 0 and above go to the chart.
  row(Doubles, hard(11), kFullH17, {{A, cell(atMost(H, -1))}});
  row(Doubles, hard(11), kFullS17, {{A, cell(atLeast(D, 1))}});
  row(Doubles, soft(13), kFull,
      {{2, cell(atLeast(D, 12))},
       {3, cell(atLeast(D, 7))},
       {4, cell(atLeast(D, 3))},
       {5, cell(atMost(H, -1))},
       {6, cell(atMost(H, -3))}});
  row(Doubles, soft(14), kFull,
      {{3, cell(atLeast(D, 7))},
       {4, cell(atLeast(D, 2))},
       {5, cell(atMost(H, -2))},
       {6, cell(atMost(H, -6))}});
  row(Doubles, soft(15), kFull,
      {{3, cell(atLeast(D, 7))}, {4, cell(atMost(H, -1))}, {5, cell(atMost(H, -5))}});
  row(Doubles, soft(16), kFull,
      {{3, cell(atLeast(D, 4))}, {4, cell(atMost(H, -4))}, {5, cell(atMost(H, -7))}});
  row(Doubles, soft(17), kFull,
      {{2, cell(atLeast(D, 1))}, {3, cell(atMost(H, -4))}, {4, cell(atMost(H, -8))}});
  row(Doubles, soft(18), kFull,
      {{2, cell(atMost(S, -1))},
       {3, cell(atMost(S, -3))},
       {4, cell(atMost(S, -7))},
       {5, cell(atMost(S, -9))}});
  row(Doubles, soft(19), kFull,
      {{2, cell(atLeast(D, 8))},
       {3, cell(atLeast(D, 5))},
       {4, cell(atLeast(D, 3))},
       {5, cell(atLeast(D, 1))}});
  // Only the 6 depends on the dealer's rule, so it is filed apart from the shared up-cards: stand
  // up to -1 here, double from 1 in the S17 sets.
  row(Doubles, soft(19), kFullH17, {{6, cell(atMost(S, -1))}});
  row(Doubles, soft(19), kFullS17, {{6, cell(atLeast(D, 1))}});
  row(Doubles, soft(20), kFull,
      {{2, cell(atLeast(D, 10))},
       {3, cell(atLeast(D, 8))},
       {4, cell(atLeast(D, 6))},
       {5, cell(atLeast(D, 5))},
       {6, cell(atLeast(D, 4))}});

  // Full: stands. Against an ace, 15 and 16 stand by count only without surrender: with it the
  // surrender table answers every count.
  row(Stands, hard(12), kFull,
      {{2, cell(atLeast(S, 3))},
       {3, cell(atLeast(S, 2))},
       {4, cell(atMost(H, -1))},
       {5, cell(atMost(H, -3))}});
  row(Stands, hard(12), kFullH17, {{6, cell(atMost(H, -4))}});
  row(Stands, hard(12), kFullS17, {{6, cell(atMost(H, -2))}});
  row(Stands, hard(13), kFull,
      {{2, cell(atMost(H, -1))},
       {3, cell(atMost(H, -3))},
       {4, cell(atMost(H, -4))},
       {5, cell(atMost(H, -5))}});
  row(Stands, hard(13), kFullH17, {{6, cell(atMost(H, -8))}});
  row(Stands, hard(13), kFullS17, {{6, cell(atMost(H, -5))}});
  row(Stands, hard(14), kFull,
      {{2, cell(atMost(H, -4))},
       {3, cell(atMost(H, -6))},
       {4, cell(atMost(H, -7))},
       {5, cell(atMost(H, -8))},
       {6, cell(atMost(H, -10))},
       {A, withoutSurrender(atLeast(S, 10))}});
  // The 7 is unmarked because the surrenders table has no cell for 15 against a 7; for 8 to ten
  // that table has one, so these apply only without surrender.
  row(Stands, hard(15), kFull,
      {{2, cell(atMost(H, -6))},
       {3, cell(atMost(H, -8))},
       {4, cell(atMost(H, -9))},
       {5, cell(atMost(H, -10))},
       {6, cell(atMost(H, -12))},
       {7, cell(atLeast(S, 10))},
       {8, withoutSurrender(atLeast(S, 10))},
       {9, withoutSurrender(atLeast(S, 8))},
       {T, withoutSurrender(atLeast(S, 4))}});
  row(Stands, hard(15), kFullH17, {{A, withoutSurrender(atLeast(S, 5))}});
  row(Stands, hard(15), kFullS17, {{A, withoutSurrender(atLeast(S, 10))}});
  row(Stands, hard(16), kFull,
      {{2, cell(atMost(H, -10))},
       {3, cell(atMost(H, -11))},
       {4, cell(atMost(H, -12))},
       {7, cell(atLeast(S, 8))},
       {8, withoutSurrender(atLeast(S, 7))},
       {9, withoutSurrender(atLeast(S, 4))},
       {T, withoutSurrender(atLeast(S, 0))}});
  row(Stands, hard(16), kFullH17, {{A, withoutSurrender(atLeast(S, 3))}});
  row(Stands, hard(16), kFullS17, {{A, withoutSurrender(atLeast(S, 8))}});
  return e;
}

// The function-local static is built once, on the first call, and is const after that; indexCell
// depends on this, as it returns pointers into the vector.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> all = buildEntries();
  return all;
}

// The range test comes before the shift because shifting an unsigned by a negative amount or by
// its full width is undefined. A set number out of range matches nothing.
bool inSet(const Entry& e, int set) { return set >= 0 && set < 32 && (e.sets & bit(set)) != 0; }

// The action of one table's cell for the hand, if the cell applies and covers the count.
std::optional<ActionCode> lookUp(int set, IndexTable table, IndexHand hand, int up, int trueCount,
                                 bool surrenderable) {
  const IndexCell* c = indexCell(set, table, hand, up);
  // A missing cell, a marked cell and, below, an uncovered count give the same empty result, so
  // the caller simply moves on to the next table.
  if (!c || (c->onlyWithoutSurrender && surrenderable)) return std::nullopt;
  return c->actionAt(trueCount);
}
}  // namespace

std::optional<ActionCode> IndexCell::actionAt(int trueCount) const noexcept {
  // Stops at count, not at the array's size, because the unused parts would match every count. The
  // first part that covers the count wins.
  for (int i = 0; i < count; ++i)
    if (parts[static_cast<std::size_t>(i)].covers(trueCount))
      return parts[static_cast<std::size_t>(i)].action;
  return std::nullopt;
}

// A linear scan over all the entries. The pointer refers to the static list, so it stays valid and
// must not be deleted.
const IndexCell* indexCell(int set, IndexTable table, IndexHand hand, int up) {
  for (const Entry& e : entries())
    if (e.table == table && e.hand == hand && e.up == up && inSet(e, set)) return &e.cell;
  return nullptr;
}

// A hand has one entry per up-card, and often several rows for different rules, so each hand is
// added only the first time it is met.
std::vector<IndexHand> indexRows(int set, IndexTable table) {
  std::vector<IndexHand> rows;
  for (const Entry& e : entries())
    if (e.table == table && inSet(e, set) && std::find(rows.begin(), rows.end(), e.hand) == rows.end())
      rows.push_back(e.hand);
  // Hard rows first, then soft, each by total; pairs by value.
  std::stable_sort(rows.begin(), rows.end(), [](const IndexHand& a, const IndexHand& b) {
    // Relies on the order in which IndexRowKind declares its values; reordering that enum would
    // reorder the rows.
    return a.kind != b.kind ? a.kind < b.kind : a.value < b.value;
  });
  return rows;
}

// Starts from H17 with DAS and takes away what the set number names, so set 0 or an unknown number
// also gets that chart. The first field stays false: no set uses the two-deck chart.
ChartVariant indexSetChart(int set) {
  const bool s17 = set == IndexSetTop22S17 || set == IndexSetFullS17 || set == IndexSetFullS17NoDAS;
  const bool noDAS = set == IndexSetFullNoDAS || set == IndexSetFullS17NoDAS;
  return {false, !s17, !noDAS};
}

// Each table may decline, and the first answer wins. For example, in set 3 a hard 16 against a ten
// at count 0 surrenders if it can (R from -2); if it cannot, the stands table answers with a stand
// from 0.
ActionCode indexAction(int set, const IndexHandFacts& h, int dealerup, int trueCount, ActionCode bestaction) {
  // A pair that can split has pair rows; any other hand is read by its total.
  const IndexHand hand = h.splittable ? pair(h.pairValue)
                         : h.softhand ? soft(h.handtotal)
                                      : hard(h.handtotal);
  // The surrenders table has no soft rows, so soft hands skip it. A count that the cell leaves
  // open falls through to the tables below.
  if (h.surrenderable && hand.kind != IndexRowKind::Soft)
    if (auto a = lookUp(set, IndexTable::Surrenders, hand, dealerup, trueCount, true)) return *a;
  // The surrender flag is passed on so that marked cells, such as 8,8 against a ten, drop out
  // while surrender is possible.
  if (h.splittable)
    if (auto a = lookUp(set, IndexTable::Splits, hand, dealerup, trueCount, h.surrenderable)) return *a;
  // In the doubles and stands tables 5,5 is a hard 10, and so is 4,4 a hard 8 without DAS.
  IndexHand byTotal = hand;
  // Only 5,5, and 4,4 without DAS, go on by total. Other pairs stop here, so 8,8 never picks up
  // the plays of a hard 16. In set 5, 4,4 against a 6 at count 2 doubles as a hard 8; in set 3 it
  // goes to the chart.
  if (hand.kind == IndexRowKind::Pair) {
    const bool noDAS = set == IndexSetFullNoDAS || set == IndexSetFullS17NoDAS;
    if (hand.value == 5)
      byTotal = hard(10);
    else if (hand.value == 4 && noDAS)
      byTotal = hard(8);
    else
      return bestaction;
  }
  if (h.doubleable)
    if (auto a = lookUp(set, IndexTable::Doubles, byTotal, dealerup, trueCount, h.surrenderable)) return *a;
  if (auto a = lookUp(set, IndexTable::Stands, byTotal, dealerup, trueCount, h.surrenderable)) return *a;
  // Reached when no table had an applicable cell covering the count, which includes each hand
  // under set 0.
  return bestaction;
}
