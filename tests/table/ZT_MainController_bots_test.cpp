// Bots at the outer seats, as a player meets them: the add-bot dialog, a bot of each skill
// betting, answering insurance and playing scripted rounds on stacked shoes with its speech box,
// its panel's net result, and its removal between rounds and while its bet still flies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cards/ActionCode.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "support/RoundFixture.h"

namespace {
using testing_support::cards;
using testing_support::RoundFixture;
using Clips = std::vector<std::string>;

class Bots : public RoundFixture {
 protected:
  /// Seats a bot through the dialog, as the player would.
  void seatBot(int seat, int skill) {
    press("addBotBtnPress");
    if (menu().BotPosSelected != seat) press("addBotPosBtnPress " + std::to_string(seat));
    if (menu().BotSkillSelected != skill) press("addBotSkillBtnPress " + std::to_string(skill));
    press("addBotFinishedBtnPress");
  }
  [[nodiscard]] std::string text(const std::string& object) {
    const engine::Ref<engine::Object> o = named(object);
    return o ? o->getInChildren<engine::Text>()->text : "(hidden)";
  }
  /// What the seat's speech box says, or "" while it is hidden.
  [[nodiscard]] std::string speech(int seat) {
    const engine::Ref<engine::Object> box = named("Pos" + std::to_string(seat) + "ActionVoiceBox");
    return box ? box->getInChildren<engine::Text>()->text : "";
  }
  /// Frames until the bot's turn has begun at `seat`; every word its box shows from then on.
  std::vector<std::string> wordsOfTurns(int seat) {
    until([&] { return main().PosActing == seat; }, "the bot's turn");
    std::vector<std::string> words;
    std::string last;
    for (int i = 0; i < 1500 && !main().playerActing && !main().playerBetting && main().PosActing == seat;
         ++i) {
      run->frame();
      const std::string now = speech(seat);
      if (!now.empty() && now != last) words.push_back(now);
      last = now;
    }
    return words;
  }
};

TEST_F(Bots, TheDialogOffersASeatAndASkillAndSeatsTheChoice) {
  openForBetting();
  std::size_t clips = audio->played.size();
  press("addBotBtnPress");
  EXPECT_TRUE(menu().menuOpen);
  EXPECT_TRUE(named("menuBG") && named("addBotDisplay"));
  // Seat 1 and Ploppy are chosen: their buttons cannot be pressed, the others can.
  EXPECT_FALSE(pressable("addBotPosBtnPress", 1));
  EXPECT_TRUE(pressable("addBotPosBtnPress", 3));
  EXPECT_FALSE(pressable("addBotSkillBtnPress", 0));
  EXPECT_TRUE(pressable("addBotSkillBtnPress", 2));
  EXPECT_FALSE(pressable("chipButtonPress", 25));  // the table lies under the dialog
  press("addBotPosBtnPress 3");
  press("addBotSkillBtnPress 2");
  EXPECT_EQ(menu().BotPosSelected, 3);
  EXPECT_EQ(menu().BotSkillSelected, BotSkillCardCounter);
  EXPECT_FALSE(pressable("addBotSkillBtnPress", 2));
  press("addBotFinishedBtnPress");
  EXPECT_EQ(clipsSince(clips), (Clips{"button", "switch", "switch", "button"}));
  EXPECT_FALSE(menu().menuOpen);
  EXPECT_FALSE(named("addBotDisplay") || named("menuBG"));
  EXPECT_TRUE(main().Pos3AutoPlay);
  EXPECT_EQ(main().Pos3BotSkill, BotSkillCardCounter);
  EXPECT_EQ(text("Pos3AutoSkillTxt"), "Card Counter");
  until([this] { return pressable("removeBotBtnPress", 3); }, "its bet lands");
  EXPECT_EQ(text("Pos3AutoWinLoseTxt"), "-$5");  // its first bet, at a true count of 0
  EXPECT_EQ(named("Pos3AutoWinLoseTxt")->get<engine::Text>()->color, (engine::Color{1, 0, 0, 1}));

  // Cancel seats nothing; with seat 1 taken the dialog opens on seat 3.
  press("addBotBtnPress");
  EXPECT_EQ(menu().BotPosSelected, 1);
  press("addBotSkillBtnPress 1");
  press("addBotCloseBtnPress");
  EXPECT_FALSE(main().Pos1AutoPlay);
  EXPECT_FALSE(menu().menuOpen);
  seatBot(1, BotSkillBasicStrategy);
  press("addBotBtnPress");
  EXPECT_EQ(menu().BotPosSelected, 3);
  EXPECT_EQ(menu().BotSkillSelected, BotSkillPloppy);
  press("addBotCloseBtnPress");
}

TEST_F(Bots, SeatingABotOnThePlayersChipsSendsThemHomeAndMovesTheSelection) {
  openForBetting();
  press("selectBetCircle 1");
  press("chipButtonPress 25");
  until([this] { return pressable("betsReadyBtnPress"); }, "the chip lands");
  EXPECT_EQ(main().bankroll, 975.0f);
  seatBot(1, BotSkillBasicStrategy);
  EXPECT_EQ(main().bankroll, 1000.0f);
  EXPECT_EQ(main().BetPosSelected, 2);
  EXPECT_FALSE(chips().PlayerBetPos1);
  EXPECT_EQ(chips().Pos1ChipTotal, 25.0f);  // the bot's own bet
  press("selectBetCircle 1");               // a bot's spot takes none of the player's chips
  EXPECT_EQ(main().BetPosSelected, 2);
  run->seconds(2);
  EXPECT_EQ(text("BankrollAmount"), "$1000");
  EXPECT_EQ(text("Pos1BetTotal"), "$25");
}

TEST_F(Bots, ABasicStrategyBotHitsBesideThePlayerWithItsWordInTheBox) {
  openForBetting();
  // Bot T, 6 and player T, 9 against T under a 7: the bot hits its 16 to 21, the player stands.
  stackShoe(cards("TTT6975"));
  seatBot(1, BotSkillBasicStrategy);
  EXPECT_EQ(main().Pos1AutoWinLose, -25.0f);
  betAndDeal();
  until([this] { return main().PosActing == 1; }, "the bot's turn");
  // Nothing for 0.5 s, then "Hit"; the card 0.5 s later; the box goes 0.5 s after that.
  run->seconds(0.46);
  EXPECT_EQ(speech(1), "");
  run->seconds(0.06);
  EXPECT_EQ(speech(1), "Hit");
  EXPECT_EQ(shoe().deck.front(), cards("TTT6975")[6]);  // not dealt yet
  run->seconds(0.46);
  EXPECT_EQ(shoe().deck.front(), cards("TTT6975")[6]);
  run->seconds(0.06);
  EXPECT_NE(shoe().deck.front(), cards("TTT6975")[6]);
  EXPECT_EQ(speech(1), "Hit");
  run->seconds(0.42);
  EXPECT_EQ(speech(1), "Hit");
  run->seconds(0.06);
  EXPECT_EQ(speech(1), "");
  EXPECT_EQ(player().getHandTotal(1, 0), 21);
  until([this] { return main().playerActing; }, "the player's turn");
  EXPECT_EQ(main().PosActing, 2);
  EXPECT_EQ(player().HandString, " 16v7");  // normal play asks nothing for the player
  press("StandBtnPress");
  untilNextBetting();
  // Both win; the bot's win goes to its panel, not to the bankroll.
  EXPECT_EQ(saved().currentChipStack, 1025.0f);
  EXPECT_EQ(main().Pos1AutoWinLose, -25.0f + 50.0f - 25.0f);  // and the next round's bet is out
  until([this] { return pressable("removeBotBtnPress", 0); }, "the next bet lands");
  EXPECT_EQ(text("Pos1AutoWinLoseTxt"), "$0");
}

TEST_F(Bots, ABotSplitsAndDoublesThroughTheTablesOwnSteps) {
  openForBetting();
  // Bot 8, 8 against T under a 6: split; hand 2 draws 3 (double, 9), hand 1 draws 2 (double, 7);
  // the dealer's 16 draws 9 and busts.
  stackShoe(cards("8T8639279"));
  seatBot(1, BotSkillBasicStrategy);
  until([this] { return pressable("betsReadyBtnPress"); }, "the bot's bet lands");
  press("betsReadyBtnPress");  // the bot plays alone
  EXPECT_EQ(wordsOfTurns(1), (std::vector<std::string>{"Split", "Double", "Double"}));
  untilNextBetting();
  EXPECT_EQ(player().Pos1NumSplits, 0);  // the round is over
  // Bet 25, split 25, two doubles of 25; both hands paid 2 to 1 on 50; then the next bet.
  EXPECT_EQ(main().Pos1AutoWinLose, 100.0f - 25.0f);
  EXPECT_EQ(main().bankroll, 1000.0f);
}

TEST_F(Bots, ACardCounterBetsAndInsuresByTheBotsTrueCount) {
  openForBetting();
  // The counter T, 9 and the player T, 9 against 7 under an ace.
  stackShoe(cards("TT799A"));
  player().runningCount = 30;  // six decks left: a true count of 5
  seatBot(3, BotSkillCardCounter);
  EXPECT_EQ(chips().Pos3ChipTotal, 200.0f);
  betAndDeal();
  until([] { return named("InsuranceDisplay") != nullptr; }, "the insurance offer");
  // Three tens and aces dealt face up: 27 over six decks is still above 2, so it takes.
  EXPECT_EQ(main().Pos3InsuranceFlag, InsuranceBotTaken);
  EXPECT_EQ(speech(3), "Take");
  run->seconds(1.02);
  EXPECT_EQ(speech(3), "");
  press("insuranceNoBtnPress 2");
  until([this] { return main().playerActing; }, "the player's turn");
  press("StandBtnPress");
  EXPECT_EQ(wordsOfTurns(3), (std::vector<std::string>{"Stand"}));
  untilNextBetting();
}

TEST_F(Bots, BetsAndInsuranceOfEachSkill) {
  openForBetting();
  main().Pos1AutoPlay = main().Pos3AutoPlay = true;
  main().Pos1AutoPlayDisplay->setActive(true);
  main().Pos3AutoPlayDisplay->setActive(true);
  main().Pos1BotSkill = BotSkillCardCounter;
  main().Pos3BotSkill = BotSkillBasicStrategy;
  shoe().deck.assign(52, 5);  // one deck left: the true count is the running count
  const struct {
    int runningCount, bet;
    bool counterInsures;
  } table[] = {{-3, 5, false}, {1, 5, false},  {2, 50, false}, {3, 100, true},
               {4, 150, true}, {5, 200, true}, {6, 250, true}, {11, 250, true}};
  for (const auto& row : table) {
    player().runningCount = row.runningCount;
    EXPECT_EQ(chips().getCardCounterBetAmount(), row.bet) << row.runningCount;
    EXPECT_EQ(player().shouldBotTakeInsurance(1), row.counterInsures) << row.runningCount;
    EXPECT_FALSE(player().shouldBotTakeInsurance(3));  // basic strategy never insures
  }
  // A Ploppy bot bets $5 to $100 in fives, and insures one time in two, on its own draws.
  main().Pos3BotSkill = BotSkillPloppy;
  engine::random::script({1, 20, 0, 1});
  chips().placeAutoBet(3);
  EXPECT_EQ(chips().Pos3ChipTotal, 5.0f);
  chips().placeAutoBet(3);
  EXPECT_EQ(chips().Pos3ChipTotal, 100.0f);
  EXPECT_TRUE(player().shouldBotTakeInsurance(3));
  EXPECT_FALSE(player().shouldBotTakeInsurance(3));
}

TEST_F(Bots, APloppyBotSurrendersOnItsDraw) {
  openForBetting();
  // The player T, 9 and Ploppy T, 6 against 7 under a T.
  stackShoe(cards("TT796T"));
  engine::random::script({4, 75});  // a $20 bet; 75 surrenders a 16 against a ten
  seatBot(3, BotSkillPloppy);
  EXPECT_EQ(chips().Pos3ChipTotal, 20.0f);
  betAndDeal();
  press("StandBtnPress");
  EXPECT_EQ(wordsOfTurns(3), (std::vector<std::string>{"Surrender"}));
  untilNextBetting();
  // Half the stake came back to the bot, which bets again; the player's 19 beat 17.
  EXPECT_EQ(main().Pos3AutoWinLose, -10.0f - chips().Pos3ChipTotal);
  EXPECT_EQ(saved().currentChipStack, 1025.0f);
}

TEST_F(Bots, ARemovedBotLeavesOnceItsChipsAreHomeAndTheNextDealSkipsIt) {
  openForBetting();
  seatBot(3, BotSkillBasicStrategy);
  // The button shows at once but cannot be pressed while the bet still flies in.
  EXPECT_TRUE(named("Pos3RemoveBotBtn"));
  EXPECT_FALSE(pressable("removeBotBtnPress", 3));
  until([this] { return pressable("removeBotBtnPress", 3); }, "the bet lands");
  EXPECT_EQ(text("Pos3BetTotal"), "$25");
  const std::size_t clips = audio->played.size();
  press("removeBotBtnPress 3");
  EXPECT_EQ(clipsSince(clips), Clips{});  // the button plays no clip of its own
  EXPECT_FALSE(named("Pos3RemoveBotBtn"));
  EXPECT_EQ(chips().Pos3ChipTotal, 0.0f);
  EXPECT_FALSE(pressable("betsReadyBtnPress"));  // no bet is left to deal
  EXPECT_TRUE(main().Pos3AutoPlay);              // seated until its chips are back at its panel
  until([this] { return !main().Pos3AutoPlay; }, "the bot leaves");
  EXPECT_FALSE(named("Pos3AutoPlayDisplay"));
  EXPECT_TRUE(tagged("Pos3BetChips").empty());
  EXPECT_EQ(main().Pos3AutoWinLose, 0.0f);
  stackShoe(cards("T79T"));
  betAndDeal();
  press("StandBtnPress");
  EXPECT_FALSE(player().Pos3Playing);
  EXPECT_TRUE(player().Pos3MainHand.empty());
  untilNextBetting();
  EXPECT_FALSE(named("Pos3AutoPlayDisplay"));
  EXPECT_EQ(chips().Pos3ChipTotal, 0.0f);
}

TEST_F(Bots, RemoveButtonsShowOnlyWhileBettingAndEachRoundAfterTheBetLands) {
  openForBetting();
  seatBot(1, BotSkillBasicStrategy);
  stackShoe(cards("TTT999"));
  betAndDeal();
  EXPECT_FALSE(named("Pos1RemoveBotBtn"));
  until([this] { return main().playerActing; }, "the player's turn");
  EXPECT_FALSE(named("Pos1RemoveBotBtn"));
  press("StandBtnPress");
  until([this] { return main().playerBetting; }, "the next betting");
  EXPECT_TRUE(named("Pos1RemoveBotBtn"));
  EXPECT_FALSE(pressable("removeBotBtnPress", 0));
  until([this] { return pressable("removeBotBtnPress", 0); }, "the next bet lands");
}

TEST_F(Bots, ANetResultReadsAsMoneyInWhiteOrALossInRed) {
  openForBetting();
  engine::Text& txt = *main().Pos1AutoWinLoseTxt;
  const struct {
    double amount;
    const char* shown;
    bool red;
  } table[] = {{-12.5, "-$12.5", true}, {0, "$0", false}, {45, "$45", false}, {-0.0, "$0", false}};
  for (const auto& row : table) {
    main().autoPlayWinLose(row.amount, txt);
    EXPECT_EQ(txt.text, row.shown);
    EXPECT_EQ(txt.color, row.red ? (engine::Color{1, 0, 0, 1}) : (engine::Color{1, 1, 1, 1})) << row.shown;
  }
}

}  // namespace
