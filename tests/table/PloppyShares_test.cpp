// The Ploppy bot's play: the shares of its hands, what it does when it cannot double or
// surrender, how a draw picks the action, and the shares over many seeded draws.
#include "table/PloppyShares.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "support/TableFixture.h"

namespace {
using testing_support::TableFixture;
}  // namespace

// Failures show the shares by action.
void PrintTo(const PloppyShares& s, std::ostream* os) {
  *os << "H" << s.hit << " S" << s.stand << " D" << s.doubleDown << " P" << s.split << " R" << s.surrender;
}

namespace {

// An ace is 11 and a ten-valued card 10, both as first card and as up-card, so the up-cards run
// from 2 to 11 without a gap.
constexpr int A = 11, T = 10;

// The values go in by position, in the order in which a draw walks through the shares: hit, stand,
// double, split, surrender. The expected rows below depend on that order.
PloppyShares shares(int hit, int stand, int dbl, int split, int surrender) {
  return {hit, stand, dbl, split, surrender};
}

// Rows come in pairs that differ in one permission, to show where a share goes when its action is
// not possible. Hard 16 v T is 30/20 with 50 surrender, but 70/30 without, so the lost 50 is
// divided between hit and stand and not handed to one of them.
TEST(PloppySharesTest, RowsByHandAndWhatTheHandMayDo) {
  // The split flag decides whether the cards are played as a pair. 8,8 v 9 with split false is
  // expected to play as hard 16, 60/40, and A,A v 6 with split false as hard 12, 40/60, although
  // its soft flag is still true.
  const struct {
    const char* name;
    int total, card1, up;
    bool soft, dbl, split, surr;
    PloppyShares expected;
  } table[] = {
      {"hard 16 v T with surrender", 16, 10, T, false, true, false, true, shares(30, 20, 0, 0, 50)},
      {"hard 16 v T without", 16, 10, T, false, true, false, false, shares(70, 30, 0, 0, 0)},
      {"hard 15 v 7 with surrender", 15, 10, 7, false, true, false, true, shares(80, 10, 0, 0, 10)},
      {"hard 17 v A without surrender", 17, 10, A, false, true, false, false, shares(0, 100, 0, 0, 0)},
      {"hard 11 v 5 doubles", 11, 5, 5, false, true, false, false, shares(30, 0, 70, 0, 0)},
      {"hard 11 v 5 cannot double", 11, 5, 5, false, false, false, false, shares(100, 0, 0, 0, 0)},
      {"hard 9 v A", 9, 5, A, false, true, false, false, shares(95, 0, 5, 0, 0)},
      {"hard 4 v 6", 4, 2, 6, false, true, false, false, shares(100, 0, 0, 0, 0)},
      {"hard 21 v 9", 21, 10, 9, false, false, false, false, shares(0, 100, 0, 0, 0)},
      {"soft 17 v 2 cannot double", 17, 11, 2, true, false, false, false, shares(85, 15, 0, 0, 0)},
      {"soft 18 v 2 doubles", 18, 11, 2, true, true, false, false, shares(0, 50, 50, 0, 0)},
      {"soft 18 v 2 cannot double", 18, 11, 2, true, false, false, false, shares(0, 100, 0, 0, 0)},
      {"soft 19 v 6 cannot double", 19, 11, 6, true, false, false, false, shares(0, 100, 0, 0, 0)},
      {"soft 13 v 5 cannot double", 13, 11, 5, true, false, false, false, shares(100, 0, 0, 0, 0)},
      {"soft 18 v 9", 18, 11, 9, true, true, false, false, shares(50, 50, 0, 0, 0)},
      {"A,A", 12, 11, 6, true, true, true, true, shares(0, 0, 0, 100, 0)},
      {"A,A that can split no more: hard 12", 12, 11, 6, true, false, false, false, shares(40, 60, 0, 0, 0)},
      {"3,3 v 4", 6, 3, 4, false, true, true, false, shares(30, 0, 0, 70, 0)},
      {"4,4 v 5", 8, 4, 5, false, true, true, false, shares(20, 0, 20, 60, 0)},
      {"4,4 v 5 on a split hand without DAS", 8, 4, 5, false, false, true, false, shares(40, 0, 0, 60, 0)},
      {"5,5 v 2 on a split hand without DAS", 10, 5, 2, false, false, true, false, shares(95, 0, 0, 5, 0)},
      {"7,7 v T with surrender", 14, 7, T, false, true, true, true, shares(70, 0, 0, 20, 10)},
      {"7,7 v T without", 14, 7, T, false, true, true, false, shares(80, 0, 0, 20, 0)},
      {"8,8 v A with surrender", 16, 8, A, false, true, true, true, shares(0, 0, 0, 50, 50)},
      {"8,8 v A without", 16, 8, A, false, true, true, false, shares(0, 10, 0, 90, 0)},
      {"8,8 that cannot split: hard 16", 16, 8, 9, false, true, false, false, shares(60, 40, 0, 0, 0)},
      {"T,T v 4", 20, 10, 4, false, true, true, false, shares(0, 90, 0, 10, 0)},
  };
  for (const auto& row : table) {
    // One comparison covers all five shares, so a share that should be zero is checked as strictly
    // as the others.
    EXPECT_EQ(ploppyShares(row.total, row.card1, row.up, row.soft, row.dbl, row.split, row.surr),
              row.expected)
        << row.name;
  }
}

// The bot's share tables as its design writes them, typed out apart from the code's table: one
// line a hand row, its cells for up-cards 2 to 9, T and A split by "|", a cell "a / b" giving a
// while surrender is possible and b while it is not; the shares hold while doubling is possible.
constexpr const char* kSoftTable = R"(
soft 13, soft 14 | H65 D35 | H65 D35 | H65 D35 | H40 D60 | H40 D60 | H90 D10 | H90 D10 | H100 | H100 | H100
soft 15, soft 16 | H50 D50 | H50 D50 | H50 D50 | H50 D50 | H50 D50 | H100 | H100 | H100 | H100 | H100
soft 17 | H35 S15 D50 | H35 S15 D50 | H35 S15 D50 | H35 S15 D50 | H35 S15 D50 | H100 | H100 | H100 | H100 | H100
soft 18 | S50 D50 | S50 D50 | S50 D50 | S50 D50 | S50 D50 | S100 | S100 | H50 S50 | H50 S50 | H50 S50
soft 19 | S100 | S100 | S100 | S50 D50 | S50 D50 | S100 | S100 | S100 | S100 | S100
soft 20, soft 21 | S100 | S100 | S100 | S100 | S100 | S100 | S100 | S100 | S100 | S100
)";
// In the row for 15 the last cell, "H50 R50 / H75 S25", reads: against an ace, hit 50 and
// surrender 50 while surrender is possible, else hit 75 and stand 25. Each side of a slash adds up
// to 100, which an edit has to keep.
constexpr const char* kHardTable = R"(
4 to 6 | H100 | H100 | H100 | H100 | H100 | H100 | H100 | H100 | H100 | H100
7 | H100 | H100 | H90 D10 | H90 D10 | H90 D10 | H100 | H100 | H100 | H100 | H100
8 | H80 D20 | H70 D30 | H60 D40 | H60 D40 | H60 D40 | H80 D20 | H90 D10 | H100 | H100 | H100
9 | H50 D50 | H40 D60 | H40 D60 | H40 D60 | H40 D60 | H60 D40 | H80 D20 | H80 D20 | H100 | H95 D5
10 | H40 D60 | H40 D60 | H30 D70 | H30 D70 | H30 D70 | H40 D60 | H40 D60 | H40 D60 | H60 D40 | H70 D30
11 | H40 D60 | H40 D60 | H30 D70 | H30 D70 | H30 D70 | H40 D60 | H40 D60 | H40 D60 | H50 D50 | H60 D40
12 | H50 S50 | H50 S50 | H40 S60 | H40 S60 | H40 S60 | H100 | H100 | H100 | H100 | H100
13 | H40 S60 | H40 S60 | H30 S70 | H30 S70 | H30 S70 | H100 | H100 | H100 | H100 | H100
14 | H20 S80 | H20 S80 | H10 S90 | H10 S90 | H10 S90 | H100 | H100 | H100 | H90 R10 / H100 | H80 R20 / H100
15 | H10 S90 | H10 S90 | S100 | S100 | S100 | H80 S10 R10 / H90 S10 | H70 S20 R10 / H80 S20 | H70 S20 R10 / H80 S20 | H60 R40 / H80 S20 | H50 R50 / H75 S25
16 | S100 | S100 | S100 | S100 | S100 | H60 S30 R10 / H60 S40 | H60 S30 R10 / H60 S40 | H40 S30 R30 / H60 S40 | H30 S20 R50 / H70 S30 | H40 S10 R50 / H80 S20
17 | S100 | S100 | S100 | S100 | S100 | S100 | S100 | S100 | S85 R15 / S100 | S50 R50 / S100
18 to 21 | S100 | S100 | S100 | S100 | S100 | S100 | S100 | S100 | S100 | S100
)";
// These cells assume that the pair may be split. A cell can mix three actions: 4,4 against 5 is
// "H20 D20 P60", which becomes hit 40 and split 60 when doubling is not possible.
constexpr const char* kPairTable = R"(
2,2 and 3,3 | H50 P50 | H50 P50 | H30 P70 | H30 P70 | H30 P70 | H50 P50 | H75 P25 | H75 P25 | H100 | H100
4,4 | H75 P25 | H75 P25 | H75 P25 | H20 D20 P60 | H20 D20 P60 | H80 D10 P10 | H90 P10 | H90 P10 | H100 | H100
5,5 | H20 D75 P5 | H20 D75 P5 | H20 D75 P5 | H20 D75 P5 | H20 D75 P5 | H40 D60 | H40 D60 | H40 D60 | H50 D50 | H60 D40
6,6 | P100 | P100 | P100 | P100 | P100 | H80 P20 | H90 P10 | H90 P10 | H100 | H100
7,7 | P100 | P100 | P100 | P100 | P100 | H20 P80 | H80 P20 | H80 P20 | H70 P20 R10 / H80 P20 | H90 R10 / H100
8,8 | P100 | P100 | P100 | P100 | P100 | P100 | P100 | P100 | S10 P70 R20 / S10 P90 | P50 R50 / S10 P90
9,9 | S25 P75 | S25 P75 | S25 P75 | S25 P75 | S25 P75 | S75 P25 | S35 P65 | S35 P65 | S85 P15 | S85 P15
T,T | S100 | S100 | S90 P10 | S90 P10 | S90 P10 | S100 | S100 | S100 | S100 | S100
A,A | P100 | P100 | P100 | P100 | P100 | P100 | P100 | P100 | P100 | P100
)";

// Cuts the text at each separator and trims spaces from both ends of a part, so "H90 R10 / H100"
// cut at the slash gives "H90 R10" and "H100". Empty text gives no parts at all, so a caller that
// takes front() or back() must pass a cell with something in it.
std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) {
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    while (!part.empty() && part.back() == ' ') part.pop_back();
    // Empty parts are kept. The tables rely on the caller to skip the one made by the line break
    // right after the opening of the raw string, and two spaces in a row inside a cell would give
    // sharesOf an empty word, on which substr(1) throws.
    parts.push_back(part);
  }
  return parts;
}

// "H35 S15 D50" as shares.
PloppyShares sharesOf(const std::string& cell) {
  // Only the actions named in the cell are set below. The others must start at zero for the
  // comparison with the code's shares to hold.
  PloppyShares s;
  for (const std::string& word : split(cell, ' ')) {
    // The first character is the action and the rest its percentage, so "H35" gives 35 for hit. A
    // word without a number makes stoi throw, which fails the test.
    const int n = std::stoi(word.substr(1));
    switch (word[0]) {
      case 'H':
        s.hit = n;
        break;
      case 'S':
        s.stand = n;
        break;
      case 'D':
        s.doubleDown = n;
        break;
      case 'P':
        s.split = n;
        break;
      case 'R':
        s.surrender = n;
        break;
      default:
        // This records a failure and carries on, so the remaining words of the cell are still
        // read.
        ADD_FAILURE() << "unknown share " << word;
    }
  }
  return s;
}

// The totals (or pair values, the ace 11) a row's name covers: "soft 13, soft 14", "4 to 6",
// "2,2 and 3,3", "T,T".
std::vector<int> handsOf(const std::string& name) {
  // Soft rows must be recognised first: "soft 13, soft 14" also contains a comma and would
  // otherwise be taken for a pair, named by the 3 before it.
  if (name.rfind("soft ", 0) == 0) {
    std::vector<int> totals;
    // substr(5) drops "soft ". That works for the second name too, because split has trimmed the
    // space after the comma.
    for (const std::string& part : split(name, ',')) totals.push_back(std::stoi(part.substr(5)));
    return totals;
  }
  // A range includes both ends: "4 to 6" gives 4, 5 and 6. The 4 added to the position is the
  // length of " to ".
  if (const auto to = name.find(" to "); to != std::string::npos) {
    std::vector<int> totals;
    for (int t = std::stoi(name.substr(0, to)); t <= std::stoi(name.substr(to + 4)); ++t) totals.push_back(t);
    return totals;
  }
  if (name.find(',') != std::string::npos) {
    // A pair is named by its two cards: the one before each comma.
    std::vector<int> values;
    // "2,2 and 3,3" has one comma in each pair, so the walk from comma to comma gives 2 and then
    // 3.
    for (std::size_t at = name.find(','); at != std::string::npos; at = name.find(',', at + 1)) {
      const char card = name[at - 1];
      values.push_back(card == 'T' ? 10 : card == 'A' ? 11 : card - '0');
    }
    return values;
  }
  // What is left is a single hard total, such as "17".
  return {std::stoi(name)};
}

// Tells how the number from handsOf is to be read: as a total for soft and hard rows, as the value
// of one card for pairs.
enum class Kind { Soft, Hard, Pair };

// Each cell is checked three times: with surrender, without it, and with surrender but no double.
TEST(PloppySharesTest, EveryCellOfTheShareTablesIsTheDesignsOwn) {
  const std::pair<Kind, const char*> tables[] = {
      {Kind::Soft, kSoftTable}, {Kind::Hard, kHardTable}, {Kind::Pair, kPairTable}};
  int cellsChecked = 0;
  for (const auto& [kind, text] : tables) {
    for (const std::string& line : split(text, '\n')) {
      if (line.empty()) continue;
      const std::vector<std::string> cells = split(line, '|');
      // The row's name and ten up-cards make 11 parts. A row with a cell missing or added stops
      // the test here, before the cells are indexed.
      ASSERT_EQ(cells.size(), 11u) << line;
      for (const int hand : handsOf(cells[0])) {
        for (int up = 2; up <= 11; ++up) {
          // Cell 0 is the name, so up-card 2 is in cell 1 and the ace, 11, in cell 10.
          const std::vector<std::string> bySurrender = split(cells[static_cast<std::size_t>(up - 1)], '/');
          // A cell without a slash has one part, which is then both front and back: the same
          // shares are expected with and without surrender.
          const PloppyShares with = sharesOf(bySurrender.front()), without = sharesOf(bySurrender.back());
          // A pair is named by its cards' value; its total is what two of them make.
          const int total = kind == Kind::Pair ? (hand == 11 ? 12 : 2 * hand) : hand;
          // Hard rows pass a first card of 10 even for a total of 4, which no real hand has. They
          // therefore also require that the first card makes no difference to a hard hand that is
          // not a pair.
          const int card1 = kind == Kind::Pair ? hand : kind == Kind::Soft ? 11 : 10;
          // A pair of aces is the one pair that is soft; its total is 12, not 22.
          const bool soft = kind == Kind::Soft || (kind == Kind::Pair && hand == 11);
          const bool pair = kind == Kind::Pair;
          const std::string where =
              cells[0] + " (" + std::to_string(hand) + ") against " + std::to_string(up);
          EXPECT_EQ(ploppyShares(total, card1, up, soft, true, pair, true), with)
              << where << ", surrender possible";
          EXPECT_EQ(ploppyShares(total, card1, up, soft, true, pair, false), without)
              << where << ", no surrender";
          // Without a double the share goes to Stand for soft 18 and 19, else to Hit (a choice of
          // ours for 4,4 and 5,5, which lack it only on a split hand without DAS).
          PloppyShares noDouble = with;
          (kind == Kind::Soft && (hand == 18 || hand == 19) ? noDouble.stand : noDouble.hit) +=
              with.doubleDown;
          // Cleared once its share has been moved, so the shares still add up to 100.
          noDouble.doubleDown = 0;
          EXPECT_EQ(ploppyShares(total, card1, up, soft, false, pair, true), noDouble)
              << where << ", no double";
          // Without this count, a row lost in parsing would simply go unchecked and the test would
          // still pass.
          ++cellsChecked;
        }
      }
    }
  }
  // 9 soft totals, 18 hard totals and 10 pair values, against 10 up-cards.
  EXPECT_EQ(cellsChecked, (9 + 18 + 10) * 10);
}

// The shares are laid end to end over draws 1 to 100. With 30/20/50, draws 1 to 30 hit, 31 to 50
// stand and 51 to 100 surrender.
TEST(PloppySharesTest, ADrawPicksByTheSharesInOrder) {
  const PloppyShares withSurrender = ploppyShares(16, 10, T, false, true, false, true);
  const PloppyShares without = ploppyShares(16, 10, T, false, true, false, false);
  for (int r = 1; r <= 100; ++r) {
    EXPECT_EQ(ploppyPick(withSurrender, r), r <= 30   ? ActionHit
                                            : r <= 50 ? ActionStand
                                                      : ActionSurrender)
        << r;
    EXPECT_EQ(ploppyPick(without, r), r <= 70 ? ActionHit : ActionStand) << r;
  }
  // Five equal shares put a boundary after 20, 40, 60 and 80. Checking both sides of each one
  // catches a comparison that is off by one and any change in the order of the actions.
  const PloppyShares all = shares(20, 20, 20, 20, 20);
  const int edges[][2] = {{20, ActionHit},    {21, ActionStand}, {40, ActionStand}, {41, ActionDouble},
                          {60, ActionDouble}, {61, ActionSplit}, {80, ActionSplit}, {81, ActionSurrender}};
  for (const auto& [r, action] : edges) EXPECT_EQ(ploppyPick(all, r), action) << r;
  // Every cell the hand cannot take has no share.
  for (int r = 1; r <= 100; ++r)
    EXPECT_EQ(ploppyPick(ploppyShares(11, 5, 5, false, false, false, false), r), ActionHit);
}

class PloppyDraws : public TableFixture {
 protected:
  // The table is opened before each test because draw() asks its player controller for the action.
  PloppyDraws() { openQuietTable(); }
  int draw(int total, int card1, int up, bool soft, bool dbl, bool split, bool surr) {
    // The two zeros and the false are arguments that these tests hold fixed.
    return player().getPloppyAction(total, 0, card1, 0, up, soft, false, dbl, split, surr);
  }
};

// Hard 16 v T stands on 31 to 50, so 37 stands and 1 hits. If the aces took no draw because their
// result is certain, the last hand would get the 99 and surrender.
TEST_F(PloppyDraws, OneDrawOfTheEngineGeneratorPerDecision) {
  engine::random::script({37, 99, 1});
  EXPECT_EQ(draw(16, 10, T, false, true, false, true), ActionStand);
  EXPECT_EQ(draw(12, 11, 6, true, true, true, true), ActionSplit);  // the 99: aces always split
  EXPECT_EQ(draw(16, 10, T, false, true, false, true), ActionHit);
}

TEST_F(PloppyDraws, SharesOverManyDrawsFollowTheTable) {
  // A fixed seed gives the same draws on every run, so the tolerance below cannot fail by chance
  // from one run to the next.
  engine::random::seed(2026);
  const struct {
    const char* name;
    int total, card1, up;
    bool soft, dbl, split, surr;
  } hands[] = {
      {"hard 16 v T", 16, 10, T, false, true, false, true},
      {"4,4 v 6", 8, 4, 6, false, true, true, false},
      {"soft 17 v 3", 17, 11, 3, true, true, false, false},
      {"7,7 v T", 14, 7, T, false, true, true, true},
  };
  constexpr int kDraws = 100000;
  for (const auto& h : hands) {
    // The expected shares come from the code's own table, which the tests above pin down. What is
    // checked here is that the draws follow it.
    const PloppyShares expected = ploppyShares(h.total, h.card1, h.up, h.soft, h.dbl, h.split, h.surr);
    // Indexed directly by action code, so the codes returned must lie between 0 and 7.
    std::array<int, 8> seen{};
    for (int i = 0; i < kDraws; ++i)
      ++seen[static_cast<std::size_t>(draw(h.total, h.card1, h.up, h.soft, h.dbl, h.split, h.surr))];
    const std::array<std::pair<int, int>, 5> byAction{{{ActionHit, expected.hit},
                                                       {ActionStand, expected.stand},
                                                       {ActionDouble, expected.doubleDown},
                                                       {ActionSplit, expected.split},
                                                       {ActionSurrender, expected.surrender}}};
    for (const auto& [action, percent] : byAction) {
      const double share = 100.0 * seen[static_cast<std::size_t>(action)] / kDraws;
      // The tolerance is one percentage point. For a share of 50 the standard deviation over
      // 100000 draws is about 0.16 points, so an even generator stays well inside it.
      EXPECT_LT(std::abs(share - percent), 1.0) << h.name << ", action " << action << ": " << share << " %";
    }
  }
}

}  // namespace
