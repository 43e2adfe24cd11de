// The drill's own chart of the hands it asks, built for the chosen rules; the step from a chart
// cell to the one action the player must press; and the cards that show a drilled hand.
#include <array>
#include <cstddef>

#include "core/cards/ActionCode.h"
#include "core/cards/ActionText.h"
#include "engine/Random.h"
#include "training/BSStandardDrillController.h"

namespace {
constexpr int kHardColumns = 10, kSoftColumns = 7, kPairColumns = 10, kRows = 10;

// The multi-deck chart for a dealer who stands on soft 17, with doubling after splits. Rows are
// the dealer's up-card 2 to 9, ten, ace.
constexpr int kHardBase[kRows][kHardColumns] = {
    // 8  9 10 11 12 13 14 15 16 17
    {1, 1, 3, 3, 1, 2, 2, 2, 2, 2},  // 2
    {1, 3, 3, 3, 1, 2, 2, 2, 2, 2},  // 3
    {1, 3, 3, 3, 2, 2, 2, 2, 2, 2},  // 4
    {1, 3, 3, 3, 2, 2, 2, 2, 2, 2},  // 5
    {1, 3, 3, 3, 2, 2, 2, 2, 2, 2},  // 6
    {1, 1, 3, 3, 1, 1, 1, 1, 1, 2},  // 7
    {1, 1, 3, 3, 1, 1, 1, 1, 1, 2},  // 8
    {1, 1, 3, 3, 1, 1, 1, 1, 7, 2},  // 9
    {1, 1, 1, 3, 1, 1, 1, 7, 7, 2},  // ten
    {1, 1, 1, 1, 1, 1, 1, 1, 7, 2},  // ace
};
constexpr int kSoftBase[kRows][kSoftColumns] = {
    // A2 A3 A4 A5 A6 A7 A8
    {1, 1, 1, 1, 1, 2, 2},  // 2
    {1, 1, 1, 1, 3, 4, 2},  // 3
    {1, 1, 3, 3, 3, 4, 2},  // 4
    {3, 3, 3, 3, 3, 4, 2},  // 5
    {3, 3, 3, 3, 3, 4, 2},  // 6
    {1, 1, 1, 1, 1, 2, 2},  // 7
    {1, 1, 1, 1, 1, 2, 2},  // 8
    {1, 1, 1, 1, 1, 1, 2},  // 9
    {1, 1, 1, 1, 1, 1, 2},  // ten
    {1, 1, 1, 1, 1, 1, 2},  // ace
};
constexpr int kPairBase[kRows][kPairColumns] = {
    // 2  3  4  5  6  7  8  9  T  A
    {5, 5, 1, 3, 5, 5, 5, 5, 2, 5},  // 2
    {5, 5, 1, 3, 5, 5, 5, 5, 2, 5},  // 3
    {5, 5, 1, 3, 5, 5, 5, 5, 2, 5},  // 4
    {5, 5, 5, 3, 5, 5, 5, 5, 2, 5},  // 5
    {5, 5, 5, 3, 5, 5, 5, 5, 2, 5},  // 6
    {5, 5, 1, 3, 1, 5, 5, 2, 2, 5},  // 7
    {1, 1, 1, 3, 1, 1, 5, 5, 2, 5},  // 8
    {1, 1, 1, 3, 1, 1, 5, 5, 2, 5},  // 9
    {1, 1, 1, 1, 1, 1, 5, 2, 2, 5},  // ten
    {1, 1, 1, 1, 1, 1, 5, 2, 2, 5},  // ace
};

enum class Table { Hard, Soft, Pair };
// The only cells in which the eight rule sets differ, by rule set: multi-deck H17 DAS, H17 no DAS,
// S17 DAS, S17 no DAS, then the same four for two decks.
struct VariantCell {
  Table table;
  int row, column;
  std::array<int, 8> codes;
};
constexpr VariantCell kVariantCells[] = {
    {Table::Hard, 0, 1, {1, 1, 1, 1, 3, 3, 3, 3}},  // hard 9 v 2
    {Table::Hard, 7, 8, {7, 7, 7, 7, 1, 1, 1, 1}},  // hard 16 v 9
    {Table::Hard, 9, 3, {3, 3, 1, 1, 3, 3, 3, 3}},  // hard 11 v A
    {Table::Hard, 9, 7, {7, 7, 1, 1, 7, 7, 1, 1}},  // hard 15 v A
    {Table::Hard, 9, 9, {8, 8, 2, 2, 8, 8, 2, 2}},  // hard 17 v A
    {Table::Soft, 0, 5, {4, 4, 2, 2, 4, 4, 2, 2}},  // A7 v 2
    {Table::Soft, 2, 1, {1, 1, 1, 1, 3, 3, 1, 1}},  // A3 v 4
    {Table::Soft, 4, 6, {4, 4, 2, 2, 4, 4, 2, 2}},  // A8 v 6
    {Table::Pair, 0, 0, {5, 1, 5, 1, 5, 1, 5, 1}},  // 2-2 v 2
    {Table::Pair, 0, 1, {5, 1, 5, 1, 5, 1, 5, 1}},  // 3-3 v 2
    {Table::Pair, 0, 4, {5, 1, 5, 1, 5, 5, 5, 5}},  // 6-6 v 2
    {Table::Pair, 1, 0, {5, 1, 5, 1, 5, 1, 5, 1}},  // 2-2 v 3
    {Table::Pair, 1, 1, {5, 1, 5, 1, 5, 1, 5, 1}},  // 3-3 v 3
    {Table::Pair, 3, 2, {5, 1, 5, 1, 5, 1, 5, 1}},  // 4-4 v 5
    {Table::Pair, 4, 2, {5, 1, 5, 1, 5, 1, 5, 1}},  // 4-4 v 6
    {Table::Pair, 5, 4, {1, 1, 1, 1, 5, 1, 5, 1}},  // 6-6 v 7
    {Table::Pair, 6, 5, {1, 1, 1, 1, 5, 1, 5, 1}},  // 7-7 v 8
    {Table::Pair, 9, 6, {9, 9, 5, 5, 9, 9, 5, 5}},  // 8-8 v A
};

template <std::size_t Columns>
std::vector<std::vector<int>> buildTable(const int (&base)[kRows][Columns], Table table,
                                         std::size_t variant) {
  std::vector<std::vector<int>> rows;
  for (int r = 0; r < kRows; ++r) {
    std::vector<int>& row = rows.emplace_back();
    for (std::size_t c = 0; c < Columns; ++c) {
      int code = base[r][c];
      for (const VariantCell& v : kVariantCells)
        if (v.table == table && v.row == r && static_cast<std::size_t>(v.column) == c)
          code = v.codes[variant];
      row.push_back(code);
    }
  }
  return rows;
}

// The two card values a hard total may show, each choice equally likely.
struct HardChoices {
  int count;
  std::array<std::array<int, 2>, 4> values;
};
constexpr HardChoices kHardChoices[] = {
    {2, {{{3, 5}, {2, 6}}}},                   // 8
    {3, {{{7, 2}, {6, 3}, {5, 4}}}},           // 9
    {3, {{{8, 2}, {7, 3}, {6, 4}}}},           // 10
    {4, {{{9, 2}, {8, 3}, {7, 4}, {6, 5}}}},   // 11
    {4, {{{10, 2}, {9, 3}, {8, 4}, {7, 5}}}},  // 12
    {4, {{{10, 3}, {9, 4}, {8, 5}, {7, 6}}}},  // 13
    {3, {{{10, 4}, {9, 5}, {8, 6}}}},          // 14
    {3, {{{10, 5}, {9, 6}, {8, 7}}}},          // 15
    {2, {{{10, 6}, {9, 7}}}},                  // 16
    {2, {{{10, 7}, {9, 8}}}},                  // 17
};

int randomBelow(int n) { return engine::random::range(0, n); }
int randomSuit() { return randomBelow(4); }
// A ten-valued card is any of T, J, Q, K.
int randomTenRank() { return 8 + randomBelow(4); }
// The rank of a card value 2 to 10 (no ace); a ten draws its rank.
int rankOfValue(int value) { return value == 10 ? randomTenRank() : value - 2; }

// Suits for the first card then the second, then the order they are shown in.
std::array<int, 2> dealt(int firstRank, int secondRank) {
  const int first = randomSuit() * 13 + firstRank;
  const int second = randomSuit() * 13 + secondRank;
  if (randomBelow(2) == 0) return {first, second};
  return {second, first};
}
}  // namespace

void BSStandardDrillController::StrategyLists() {
  const std::size_t variant = (MultiDeck ? 0u : 4u) + (H17 ? 0u : 2u) + (DAS ? 0u : 1u);
  hardBSList = buildTable(kHardBase, Table::Hard, variant);
  softBSList = buildTable(kSoftBase, Table::Soft, variant);
  pairBSList = buildTable(kPairBase, Table::Pair, variant);
}

void BSStandardDrillController::setBestAction() {
  switch (currBestAction) {
    case ActionDoubleElseStand:
      currBestAction = ActionDouble;
      break;
    case ActionSurrender:
      currBestAction = LS ? ActionSurrender : ActionHit;
      break;
    case ActionSurrenderElseStand:
      currBestAction = LS ? ActionSurrender : ActionStand;
      break;
    case ActionSurrenderElseSplit:
      currBestAction = LS ? ActionSurrender : ActionSplit;
      break;
    default:
      break;
  }
}

std::string BSStandardDrillController::actionToString(int action) { return actionName(action); }

std::string BSStandardDrillController::cardValToString(int val) {
  if (val == 11) return "A";
  if (val == 10) return "T";
  return std::to_string(val);
}

std::array<int, 2> BSStandardDrillController::hardHandToIndexes(int handtotal) {
  const HardChoices& choices = kHardChoices[handtotal - 8];
  const auto& values = choices.values[static_cast<std::size_t>(randomBelow(choices.count))];
  const int firstRank = rankOfValue(values[0]);
  const int secondRank = rankOfValue(values[1]);
  return dealt(firstRank, secondRank);
}

std::array<int, 2> BSStandardDrillController::softHandToIndexes(int handtotal) {
  const int ace = 13 * randomSuit() + 12;
  const int other = 13 * randomSuit() + (handtotal - 13);
  if (randomBelow(2) == 0) return {ace, other};
  return {other, ace};
}

std::array<int, 2> BSStandardDrillController::pairHandToIndexes(int handtotal) {
  int firstRank = 12, secondRank = 12;
  if (handtotal != 11) {
    firstRank = rankOfValue(handtotal);
    secondRank = rankOfValue(handtotal);
  }
  return dealt(firstRank, secondRank);
}

int BSStandardDrillController::dealerCardToIndex() {
  const int rank = currDCard == 11 ? 12 : rankOfValue(currDCard);
  return rank + 13 * randomSuit();
}
