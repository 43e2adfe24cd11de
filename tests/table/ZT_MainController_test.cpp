// Whole rounds on stacked shoes, played through the table's buttons on the headless clock: the
// bankroll, the saved file, the count and the clips of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoundFixture.h"

namespace {
using testing_support::cards;
using testing_support::RoundFixture;
using Clips = std::vector<std::string>;

struct Scenario {
  const char* name;
  /// The shoe from the first card of the deal: seat 2, the hole card, seat 2, the up card, then
  /// the cards drawn in the round.
  const char* shoe;
  /// Presses after the deal button, each once its button can be pressed.
  std::vector<std::string> moves;
  float finalBankroll;
  Clips clips;  // from the deal on, without the cards' and chips' clicks
  int runningCount;
  int discards;
  float chipStack = 1000;
  /// The cut card lies at this index of the shoe (0: where the shoe put it).
  std::size_t cutCardAt = 0;
};

std::ostream& operator<<(std::ostream& out, const Scenario& s) { return out << s.name; }

class Rounds : public RoundFixture, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Rounds, PlayOutAndSettleAsTheRulesSay) {
  const Scenario& s = GetParam();
  openForBetting(s.chipStack);
  stackShoe(cards(s.shoe));
  if (s.cutCardAt != 0) placeCutCard(s.cutCardAt);
  press("chipButtonPress 25");
  until([this] { return pressable("betsReadyBtnPress"); }, "the bet lands");
  const std::size_t clipsFrom = audio->played.size();
  press("betsReadyBtnPress");
  for (const auto& move : s.moves) press(move);
  untilNextBetting();

  EXPECT_EQ(clipsSince(clipsFrom), s.clips);
  // Saved as the frame step copies it, without a rebet still on the spot.
  EXPECT_EQ(AppController::app->currentChipStack, s.finalBankroll);
  EXPECT_EQ(saved().currentChipStack, s.finalBankroll);
  EXPECT_EQ(main().bankroll + chips().Pos2ChipTotal, s.finalBankroll);
  EXPECT_EQ(player().runningCount, s.runningCount);
  EXPECT_EQ(shoe().cardsInDiscard, s.discards);
  // Every card went to the tray and every flag of the round is down.
  EXPECT_TRUE(named("Cards")->children().empty());
  EXPECT_TRUE(named("Notifications")->children().empty());
  EXPECT_FALSE(player().Pos2Playing || player().Pos2HasActed || player().Pos2Waiting);
  EXPECT_EQ(main().Pos2InsuranceFlag, InsuranceNone);
  EXPECT_EQ(main().PrevHand, 0);
  EXPECT_FALSE(named("InsuranceDisplay"));
  EXPECT_FALSE(named("actionDisplay"));
}

const Scenario kScenarios[] = {
    // 19 against 17: the dealer stands on a hard 17.
    {"Win", "T79T", {"StandBtnPress"}, 1025, {"switch", "cardflip", "win", "switch"}, -2, 4},
    {"Loss", "TT79", {"StandBtnPress"}, 975, {"switch", "cardflip", "lose", "switch"}, -2, 4},
    {"Push", "T88T", {"StandBtnPress"}, 1000, {"switch", "cardflip", "standoff", "switch"}, -2, 4},
    // A hit to 22 busts: the stake goes, no dealer draw, the hole card only turns.
    {"HitAndBust", "T69TK", {"HitBtnPress"}, 975, {"switch", "bust", "cardflip", "switch"}, -2, 5},
    // A hit to exactly 21 ends the hand without a stand.
    {"HitTo21", "6T5TK", {"HitBtnPress"}, 1025, {"switch", "cardflip", "win", "switch"}, -1, 5},
    // The dealer draws to 16 and busts with a king: every standing hand wins.
    {"DealerBust", "T67TK", {"StandBtnPress"}, 1025, {"switch", "cardflip", "bust", "win", "switch"}, -2, 5},
    // A natural pays 3 to 2; nobody acts, the dealer only turns the hole card.
    {"PlayerNatural", "A9K7", {}, 1037.5f, {"blackjack", "cardflip", "switch"}, -2, 4},
    // A ten up and an ace in the hole: no peek art, the natural takes the bet.
    {"DealerNaturalUnderATen", "TA9K", {}, 975, {"cardflip", "blackjack", "lose", "switch"}, -3, 4},
    // The insurance pays 2 to 1 and the main bet loses: the bankroll is back where it was.
    {"DealerNaturalInsured",
     "TK9A",
     {"insuranceYesBtnPress 2"},
     1000,
     {"button", "cardflip", "blackjack", "win", "lose", "switch"},
     -3,
     4},
    {"DealerNaturalNotInsured",
     "TK9A",
     {"insuranceNoBtnPress 2"},
     975,
     {"button", "cardflip", "blackjack", "lose", "switch"},
     -3,
     4},
    // Both have naturals: the player's pushes.
    {"BothNaturals",
     "AKTA",
     {"insuranceNoBtnPress 2"},
     1000,
     {"button", "cardflip", "blackjack", "standoff", "switch"},
     -4,
     4},
    // The peek finds nothing: the insurance is lost and play goes on; soft 18 stands under H17.
    {"InsuredAndNoNatural",
     "T79A",
     {"insuranceYesBtnPress 2", "StandBtnPress"},
     1012.5f,
     {"button", "lose", "switch", "cardflip", "win", "switch"},
     -2,
     4},
    {"PlayerNaturalInsuredAgainstAnAce",
     "A6KA",
     {"insuranceYesBtnPress 2"},
     1025,
     {"button", "lose", "blackjack", "cardflip", "switch"},
     -2,
     4},
    // 11 doubles to 21 against 17: the doubled stake wins.
    {"Double", "6T57T", {"DoubleBtnPress"}, 1050, {"switch", "cardflip", "win", "switch"}, 0, 5},
    // A double that busts loses both stakes.
    {"DoubleAndBust", "TT67T", {"DoubleBtnPress"}, 950, {"switch", "bust", "cardflip", "switch"}, -2, 5},
    // Half the stake comes back; the dealer only turns the hole card.
    {"Surrender", "TT69", {"surrenderBtnPress"}, 987.5f, {"switch", "cardflip", "switch"}, -1, 4},
    // Each split ace gets one card: hand 2 (A, 9) waits 0.5 s, hand 1 (A, K) ends at 21.
    {"SplitAces",
     "ATA79K",
     {"splitBtnPress"},
     1050,
     {"switch", "switch", "cardflip", "win", "win", "switch"},
     -4,
     6},
    // The cut card comes out as the dealer draws: the card behind it follows 2 s later, and the
    // next round opens on a fresh shoe after the shuffle.
    {"ReshuffleAtTheCutCard",
     "T67TK",
     {"StandBtnPress"},
     1025,
     {"switch", "cardflip", "bust", "win", "shuffle", "switch"},
     0,
     0,
     1000,
     4},
    // The last $25 lost: the table halts with the out-of-chips panel and opens no betting.
    {"OutOfChips", "TT79", {"StandBtnPress"}, 0, {"switch", "cardflip", "lose"}, -2, 4, 25},
};

INSTANTIATE_TEST_SUITE_P(Table, Rounds, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
