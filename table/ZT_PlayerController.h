#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/cards/BasicStrategyChart.h"
#include "core/cards/CardId.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Stopwatch.h"

/*
 * The hands at the table: the dealer's cards (hole card first, up card second) and each seat's
 * main hand with its four split hands, their totals and softness, the hand-total labels, the
 * split, double and surrender tests, and the Hi-Lo running count of the shoe. Every dealt card
 * lands here through pushCard when its flight ends, and the round goes on from there.
 * It also knows the best play: the basic-strategy chart of the table's rules that the bots play
 * by, the chart the player's advice is read from, the index plays at the true count and the
 * Ploppy bot's random play.
 */
class ZT_PlayerController : public engine::Component {
 public:
  using Hand = std::vector<CardId>;

  /// The table's hands, set at creation.
  static ZT_PlayerController* player;

  /// The seat takes part in the current round.
  bool Pos1Playing = false, Pos2Playing = false, Pos3Playing = false;
  /// The seat's turn is over.
  bool Pos1HasActed = false, Pos2HasActed = false, Pos3HasActed = false;
  /// At least one hand of the seat stands and waits for the dealer.
  bool Pos1Waiting = false, Pos2Waiting = false, Pos3Waiting = false;
  Hand Pos1MainHand, Pos2MainHand, Pos3MainHand;
  /// Hole card first, up card second, then the draws.
  Hand DealerHand;
  /// Split hands 1 to 4 of each seat; always four lists, an unused one empty.
  std::vector<Hand> Pos1SplitHands = std::vector<Hand>(4), Pos2SplitHands = std::vector<Hand>(4),
                    Pos3SplitHands = std::vector<Hand>(4);
  /// Splits made at the seat this round, 0 to 3.
  int Pos1NumSplits = 0, Pos2NumSplits = 0, Pos3NumSplits = 0;
  /// The seat's main hand was split as a pair of aces.
  bool Pos1SplitAces = false, Pos2SplitAces = false, Pos3SplitAces = false;
  /// The hand-total labels, each an object with a child text.
  engine::Ref<engine::Object> HT_Pos1Main, HT_Pos2Main, HT_Pos3Main, HT_Dealer;
  engine::Ref<engine::Object> HT_Pos1H1, HT_Pos1H2, HT_Pos1H3, HT_Pos1H4;
  engine::Ref<engine::Object> HT_Pos2H1, HT_Pos2H2, HT_Pos2H3, HT_Pos2H4;
  engine::Ref<engine::Object> HT_Pos3H1, HT_Pos3H2, HT_Pos3H3, HT_Pos3H4;
  /// The chart the player's advice is read from: the table's rules, or a practice's chart option.
  StrategyChart::Table<StrategyChart::kHardColumns> handleHardHands{};
  StrategyChart::Table<StrategyChart::kSoftColumns> handleSoftHands{};
  StrategyChart::Table<StrategyChart::kPairColumns> handlePairHands{};
  /// The chart of the table's rules, which the bots play by.
  StrategyChart::Table<StrategyChart::kHardColumns> bestHardHands{};
  StrategyChart::Table<StrategyChart::kSoftColumns> bestSoftHands{};
  StrategyChart::Table<StrategyChart::kPairColumns> bestPairHands{};
  /// Hi-Lo running count of the shoe.
  int runningCount = 0;
  /// The player's index play changed the chart's action (set by getBestAction, cleared by its
  /// caller).
  bool playerShouldDeviate = false;
  /// The action advised for the human's hand now acting (an ActionCode).
  int bestAction = 0;
  /// The hand of the last getBestAction, with the up-card: "S18v6", "A,AvA", " 16vT".
  std::string HandString;
  /// The Full index set of the counting bots (3 to 6); 0 until their first decision.
  int bestBotIndex = 0;
  /// Decision timing of basic-strategy practice: a stopwatch per decision and the totals; the
  /// average in seconds to two decimals (one from 100 s).
  std::optional<engine::Stopwatch> decisionTimer;
  float totalDecisionTime = 0;
  int totalDecisions = 0;
  float avgDecisionTime = 0;
  /// Counting practice: insurance is the best play at the player's true count (3 or more).
  bool playerShouldInsure = false;

  /// Best total: one ace counts 11 when that keeps the total at 21 or less (empty: 0).
  [[nodiscard]] static int handTotal(const Hand& hand);
  /// Two or more cards with one to seven aces, one of them counted 11 for a total of 20 or less.
  [[nodiscard]] static bool handIsSoft(const Hand& hand);

  /// Seats 1 to 3: hand 0 the main hand, 1 to 3 those split hands, any other split hand 4;
  /// any other seat the dealer's hand.
  [[nodiscard]] Hand& getHandList(int pos, int hand);
  /// Cards in a hand: pos 0 the dealer, 1 to 3 as getHandList, any other seat 0.
  [[nodiscard]] int getSize(int pos, int hand);
  /// Value of the card at `index` (0 first) of the hand.
  [[nodiscard]] int getCardVal(int pos, int hand, int index);
  /// 2 to 9, 10 for tens and faces, 11 for an ace.
  [[nodiscard]] int cardToVal(CardId card) const;
  [[nodiscard]] int getHandTotal(int pos, int hand);
  [[nodiscard]] bool isSoft(int pos, int hand);
  /// The hand holds exactly two cards (seats 1 and 2, any other number seat 3).
  [[nodiscard]] bool isFirstTwo(int pos, int hand);
  [[nodiscard]] bool hasSplit(int pos);
  /// Two cards of one value, a split left under the table's limit, and the stake matched.
  [[nodiscard]] bool canSplit(int pos, int hand);
  /// Two cards, no split unless doubling after one is allowed, the stake matched, the total
  /// allowed by the table's double rule.
  [[nodiscard]] bool canDouble(int pos, int hand);
  /// Late surrender on, two cards, and no split at the seat this round.
  [[nodiscard]] bool canSurrender(int pos, int hand);

  /// An arrived card joins its hand; for a hit (1) or a double (2) the round learns what follows.
  void pushCard(CardId card, int pos, int hand, int action);
  /// Refreshes the label of one hand (the dealer shows only the up card while it has two).
  void updateHandTotal(int pos, int hand);
  /// Writes the dealer's full total into its label, keeping its visibility and colour.
  void updateDealerHandTotal();
  void showAllHandTotals();
  void hideAllHandTotals();
  /// Empties a hand and counts its cards into the discard tray.
  void clearHand(int pos, int hand);
  /// Splits a hand and returns the number of the new hand (0 when nothing could split).
  int playerSplit(int pos, int hand);
  /// Clears every seat's round state; the hands themselves are cleared one by one before.
  void endRound();

  /// Adds a dealt card's Hi-Lo value to the running count.
  void updateCount(CardId card);
  /// The bots' true count: the running count over the decks left rounded to the half deck
  /// (at least a quarter deck), rounded down.
  [[nodiscard]] int getTrueCount();

  // Charts, best action and index plays (ZT_PlayerController_strategy.cpp).
  /// A basic-strategy chart: the two-deck chart below 4 decks, else the multi-deck chart.
  [[nodiscard]] static StrategyChart getStrategyArray(int numDecks, bool H17, bool DAS);
  /// The charts of the table's rules for the bots and the player; in basic-strategy practice
  /// also a fresh decision stopwatch and zeroed decision totals.
  void setUpEverything();
  /// The player's chart becomes practice chart option `arraynum` (0 to 7, ChartOptions.h); the
  /// bots keep the table's.
  void setNewStrategyArray(int arraynum);
  /// The decision for a hand: the chart's cell resolved against the hand's options, then the
  /// seat's index plays or bot skill. Writes HandString; sets playerShouldDeviate when the
  /// player's index play changes the chart's action. On split aces only Split (when it can)
  /// or Stand, for every seat.
  [[nodiscard]] int getBestAction(int pos, int hand);
  /// The "Top 22" sets (1, 2) at the player's true count; card1, card2 and firsttwo are unread.
  [[nodiscard]] int getPlayerIndexTop24(int handtotal, int bestaction, int card1, int card2, int dealerup,
                                        bool softhand, bool firsttwo, bool doubleable, bool splittable,
                                        bool surrenderable, int indicesToUse);
  /// The "Full" sets (3 to 6) at the bots' true count (`isBot`) or the player's.
  [[nodiscard]] int getCardCounterIndex(bool isBot, int handtotal, int bestaction, int card1, int card2,
                                        int dealerup, bool softhand, bool firsttwo, bool doubleable,
                                        bool splittable, bool surrenderable, int indicesToUse);
  /// The counting bots' Full set, by the table's dealer and split rules.
  void findBestBotIndexChart();

  // Bot decisions and practice checks (ZT_PlayerController_advice.cpp).
  /// The Ploppy bot's play: one draw of 1 to 100 against the shares of its hand and up-card.
  [[nodiscard]] int getPloppyAction(int handtotal, int bestaction, int card1, int card2, int dealerup,
                                    bool softhand, bool firsttwo, bool doubleable, bool splittable,
                                    bool surrenderable);
  /// A human hand is about to act in a practice mode: its best action, the decision clock of
  /// basic-strategy practice, and the best-action alert as the options ask.
  void PlayerActingOnHand(int pos, int hand);
  /// A human acted in a practice mode, before the action is carried out: a mistake goes into the
  /// errors list with its alert; basic-strategy practice also keeps the score and the time.
  void PlayerActed(int action);
  /// Counting practice: insurance is offered to the human seats; advice by the true count.
  void PlayerActingOnInsurance();
  /// The human seats' insurance answers in counting practice (1 all took, 0 none, 2 mixed),
  /// judged against the true count.
  void PlayerActedOnInsurance(int result);
  /// "You should Hit" and so on, for `bestAction`.
  [[nodiscard]] std::string getBestActionStr() const;
  /// "Hit", "Stand", "Double", "Split", "Surrender" (any other code "Surrender").
  [[nodiscard]] static std::string actionToString(int action);
  /// The action's nine-character word of the errors list (empty for a code no decision takes).
  [[nodiscard]] static std::string errorListWord(int action);
  /// The true-count column of an error line in counting practice, from the player's true count.
  [[nodiscard]] static std::string errorListTrueCount(float trueCount);
  [[nodiscard]] bool isDeviation() const { return playerShouldDeviate; }
  /// The bot at the seat takes insurance: a counter at a true count above 2, never a basic
  /// strategy bot, a Ploppy (or no bot) one time in two.
  [[nodiscard]] bool shouldBotTakeInsurance(int pos);

  void awake() override;
  void onDestroy() override;
  std::string typeName() const override { return "ZT_PlayerController"; }

 private:
  [[nodiscard]] engine::Ref<engine::Object> labelOf(int pos, int hand) const;
  [[nodiscard]] int& numSplitsOf(int pos);
  void setLabel(const engine::Ref<engine::Object>& label, const std::string& text, bool active, float x);
};
