// Insurance under a dealer ace: who is offered, answers and landings in any order, a peek that
// runs once a round, and the insurance bets settled before the naturals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "support/RoundFixture.h"

namespace {
using testing_support::cards;
using testing_support::RoundFixture;
using Clips = std::vector<std::string>;

class Insurance : public RoundFixture {
 protected:
  /// A Ploppy bot at seat 1 before the session's first betting, so it bets from the start.
  void seatBotAtSeat1() {
    main().Pos1AutoPlay = true;
    main().Pos1BotSkill = BotSkillPloppy;
    main().Pos1AutoPlayDisplay->setActive(true);
  }
  [[nodiscard]] bool landed(int seat) {
    return named("Pos" + std::to_string(seat) + "InsuranceTotal") != nullptr;
  }
  [[nodiscard]] int count(const std::string& clip) const {
    return static_cast<int>(std::count(audio->played.begin(), audio->played.end(), clip));
  }
};

TEST_F(Insurance, ASeatIsOfferedOnlyWhenItCanCoverHalfItsBetAndTheSettingIsOn) {
  const struct {
    const char* name;
    float chipStack;
    bool offerSetting;
    bool offered;
  } table[] = {{"covered", 1000, true, true},
               {"$4 left for a $12.50 insurance", 29, true, false},
               {"the setting off", 1000, false, false}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    openForBetting(row.chipStack);
    ZT_MenuController::menu->OfferInsurance = row.offerSetting;
    stackShoe(cards("T79A"));
    betAndDeal();
    until([] { return named("InsuranceDisplay") || named("checkBlackjackImg"); }, "the offer or the peek");
    EXPECT_EQ(main().Pos2InsuranceFlag, row.offered ? InsuranceOffered : InsuranceNone);
    EXPECT_EQ(static_cast<bool>(named("InsuranceDisplay")), row.offered);
    EXPECT_EQ(pressable("insuranceYesBtnPress", 2), row.offered);
    // Without an offer the dealer peeks at once.
    EXPECT_EQ(static_cast<bool>(named("checkBlackjackImg")), !row.offered);
    if (row.offered) press("insuranceNoBtnPress 2");
    press("StandBtnPress");  // no natural: seat 2 plays its 19
    untilNextBetting();
  }
}

TEST_F(Insurance, AnOfferTheBankrollCanNoLongerCoverIsWithdrawnWhenTheFirstInsuranceLands) {
  // $20 left after two $25 bets covers one $12.50 insurance.
  openForBetting(70);
  stackShoe(cards("T97T9A"));  // seat 2 T, T; seat 3 9, 9; a seven under the ace
  betAndDeal({2, 3});
  until([this] { return pressable("insuranceYesBtnPress", 2); }, "the offers");
  EXPECT_EQ(main().Pos3InsuranceFlag, InsuranceOffered);
  press("insuranceYesBtnPress 2");
  // While seat 2's chips fly no answer can be given.
  until(
      [this] {
        EXPECT_FALSE(pressable("insuranceYesBtnPress", 3));
        return landed(2);
      },
      "seat 2's insurance lands");
  EXPECT_EQ(main().Pos3InsuranceFlag, InsuranceNone);
  EXPECT_FALSE(named("Pos3Insurance"));
  EXPECT_FALSE(named("InsuranceDisplay"));
  EXPECT_TRUE(named("checkBlackjackImg"));
}

TEST_F(Insurance, TwoInsuredSeatsArePaidTwoToOneOneAfterTheOtherWhenThePeekFindsANatural) {
  openForBetting();
  stackShoe(cards("T9K79A"));  // seat 2 T, 7; seat 3 9, 9; a king in the hole under the ace
  betAndDeal({2, 3});
  const std::size_t clipsFrom = audio->played.size();
  press("insuranceYesBtnPress 2");
  press("insuranceYesBtnPress 3");
  until([] { return named("checkBlackjackImg") != nullptr; }, "the peek");
  untilNextBetting();
  EXPECT_EQ(clipsSince(clipsFrom),
            (Clips{"button", "button", "cardflip", "blackjack", "win", "win", "lose", "lose", "switch"}));
  // Each insurance pays what its seat's bet loses.
  EXPECT_EQ(saved().currentChipStack, 1000.0f);
  EXPECT_EQ(main().Pos2InsuranceFlag, InsuranceNone);
  EXPECT_EQ(main().Pos3InsuranceFlag, InsuranceNone);
}

TEST_F(Insurance, ThePeekRunsOnceWhenThePlayerAnswersBeforeABotsInsuranceLands) {
  openForBetting(1000, [this] { seatBotAtSeat1(); });
  const float botBet = chips().Pos1ChipTotal;
  ASSERT_GT(botBet, 0.0f);
  // Seat 1 (the bot) T, 9; seat 2 T, 9; the dealer a king under an ace.
  stackShoe(cards("TTK99A"));
  engine::random::script({0});  // the Ploppy bot takes insurance
  betAndDeal();
  until([this] { return pressable("insuranceNoBtnPress", 2); }, "the offer");
  EXPECT_EQ(main().Pos1InsuranceFlag, InsuranceBotTaken);
  ASSERT_FALSE(landed(1));
  press("insuranceNoBtnPress 2");
  ASSERT_FALSE(landed(1));
  EXPECT_FALSE(named("checkBlackjackImg"));  // the peek waits for the bot's chips
  untilNextBetting();
  // One peek: the hole card turned and counted once, one insurance paid, each bet lost once.
  EXPECT_EQ(count("cardflip"), 1);
  EXPECT_EQ(count("blackjack"), 1);
  EXPECT_EQ(count("win"), 1);
  EXPECT_EQ(player().runningCount, -4);  // T, T, the ace up and the king in the hole
  // The bot's insurance paid what its bet lost; now only the next round's bet is off.
  EXPECT_EQ(main().Pos1AutoWinLose, -chips().Pos1ChipTotal);
  EXPECT_EQ(saved().currentChipStack, 975.0f);
}

TEST_F(Insurance, TheAnswersWaitWhileAPlayersInsuranceChipsFly) {
  openForBetting(1000, [this] { seatBotAtSeat1(); });
  // Bot, seat 2 and seat 3 each T, 9; a seven under the ace.
  stackShoe(cards("TTT7999A"));
  engine::random::script({0});
  betAndDeal({2, 3});
  until([this] { return pressable("insuranceYesBtnPress", 2); }, "the offers");
  press("insuranceYesBtnPress 2");
  bool botLandedFirst = false;
  until(
      [this, &botLandedFirst] {
        if (landed(1) && !landed(2)) {
          botLandedFirst = true;
          EXPECT_FALSE(pressable("insuranceYesBtnPress", 3));
        }
        return landed(2);
      },
      "seat 2's insurance lands");
  EXPECT_TRUE(botLandedFirst);
  EXPECT_TRUE(pressable("insuranceNoBtnPress", 3));
  press("insuranceNoBtnPress 3");
  press("StandBtnPress");  // seat 2 (the bot stands meanwhile)
  press("StandBtnPress");  // seat 3
  untilNextBetting();
  // The insurance of the bot and of seat 2 lost once each; three 19s beat a soft 18.
  EXPECT_EQ(count("lose"), 2);
  EXPECT_EQ(count("win"), 3);
  EXPECT_EQ(saved().currentChipStack, 1037.5f);  // two bets won, seat 2's insurance lost
}

}  // namespace
