#pragma once
// The shoe engine: one player seat against the dealer, shoe after shoe, without display. It deals
// from its own shuffled shoe, keeps the Hi-Lo count and the true count, sizes each bet from the
// ramp (with camouflage), plays the player's hands by index plays and chart, plays the dealer,
// settles, and keeps every counter, money total and table the results show. One worker thread
// drives it; it owns all its state and shares only the run's progress counter and stop flag.

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/cards/CardId.h"
#include "core/cards/RoundHalfEven.h"
#include "simulator/engine/EngineRandom.h"
#include "simulator/engine/ShoeSettings.h"
#include "simulator/engine/SimHand.h"

class alignas(64) PlayAShoe {
 public:
  struct CountOcc {
    /// Rounds by running count: min(max(RC, -20), 20) + 20.
    std::array<int, 41> runningCountOcc{};
    /// Rounds by true-count bucket: min(max(TC, -8), 8) + 8.
    std::array<int, 17> trueCountOcc{};
  };
  /// Sums by the true-count bucket of the round, kept in double so large runs lose no dollars.
  struct TrueCountLists {
    std::array<double, 17> trueCountBetWinLose{};
    std::array<double, 17> trueCountBetTotals{};
  };
  /// By dealer up-card, value - 2 (ten at 8, ace at 9).
  struct DealerShowing {
    std::array<int, 10> dealerShowingOcc{};
    std::array<int, 10> dealerShowingBust{};
    std::array<int, 10> dealerShowingPWin{};
  };
  /// Two-card hands decided by the chart: hard totals 5..19, soft A2..A9, pairs by value - 1
  /// (aces at 0, 5,5 at 4, tens at 9).
  struct HandsDealt {
    std::array<int, 15> hardsDealt{};
    std::array<int, 8> softsDealt{};
    std::array<int, 10> pairsDealt{};
  };

  /// An engine for `shoes` shoes under `settings` (copied), its generator seeded with `seed`.
  /// `progress` (optional) is raised once per 4 % of the shoes started; `stop` (optional) is
  /// tested between shoes and ends the engine's play early.
  PlayAShoe(const ShoeSettings& settings, int shoes, std::uint64_t seed, std::atomic<int>* progress = nullptr,
            const std::atomic<bool>* stop = nullptr);

  /// The worker body: plays all the engine's shoes (the last until its cut card) and returns.
  void startShoe();
  /// Builds the decks in order and shuffles them into a new shoe.
  void createShoe();
  /// Plays one round: bet, deal, insurance, naturals, the player's hands, the dealer, settlement.
  void startHand();
  /// Replaces the shoe with `cards` (the first card is dealt first) and sets the running count
  /// as if earlier cards had been seen; the true count follows from them. For stacked tests.
  void stackShoe(const std::vector<CardId>& cards, int runningCount = 0);

  // Results, read after the worker has ended; the lists are the engine's own.
  /// The counters: player and dealer naturals, hands won and lost, busts, pushes, hands played,
  /// rounds by splits, surrenders, doubles, split aces, 0, 0, rounds, splits, insurance won and
  /// taken, doubles and split hands won, lost and pushed.
  [[nodiscard]] std::array<int, 26> getStats() const noexcept;
  /// Entry 4 the best shoe's net, entry 5 the worst's; entries 0 to 3 are 0.
  [[nodiscard]] std::array<float, 6> getStatsf() const noexcept;
  /// Won, lost, net, all money bet, initial bets.
  [[nodiscard]] std::array<double, 5> getStatsd() const noexcept;
  /// The largest bet of one hand settled, doubles included.
  [[nodiscard]] float getLargestBet() const noexcept { return largestBet; }
  [[nodiscard]] const DealerShowing& getDealerShowing() const noexcept { return dealerShowing_; }
  [[nodiscard]] HandsDealt getHandsDealt() const noexcept;
  [[nodiscard]] const CountOcc& getCountOcc() const noexcept { return countOcc_; }
  [[nodiscard]] const TrueCountLists& getTrueCountLists() const noexcept { return trueCountLists_; }

  /// The values (2..11) of the cards still in the shoe, the next card first.
  [[nodiscard]] std::vector<int> shoeValues() const { return {shoe_.begin() + next_, shoe_.end()}; }
  /// The Hi-Lo running count of the shoe in play.
  [[nodiscard]] int runningCount() const noexcept { return runningCount_; }
  /// The true count as of the last card counted (0 at the start of a shoe).
  [[nodiscard]] int trueCount() const noexcept { return currentTrueCount(); }
  /// Cards still in the shoe, and the cut: fewer than that before a round start a new shoe.
  [[nodiscard]] int cardsLeft() const noexcept { return shoeSize_ - next_; }
  [[nodiscard]] int cardsLeftBeforeShuffle() const noexcept { return cutCards_; }

  /// The cut: floor(x - penetration * x) with x = decks * 52, all in single precision.
  [[nodiscard]] static int cutPoint(int numDecks, float penetration) noexcept;
  /// Whether starting a shoe with `remaining` still to come completes a 4 % step of `totalShoes`.
  [[nodiscard]] static bool progressStepDue(int totalShoes, int remaining) noexcept;
  /// Decks left for `cards` in the shoe, rounded by `avgDeckMethod`; never 0 (the step instead).
  [[nodiscard]] static float decksLeft(int cards, int avgDeckMethod) noexcept;
  /// The true count of `runningCount` over `avgDecksLeft`, rounded by `trueCountMethod`.
  [[nodiscard]] static int trueCountOf(int runningCount, float avgDecksLeft, int trueCountMethod) noexcept {
    const float q = static_cast<float>(runningCount) / avgDecksLeft;
    switch (trueCountMethod) {
      case 0:
        return static_cast<int>(roundHalfEven(q));
      case 1:
        return static_cast<int>(std::floor(q));
      default:
        return static_cast<int>(std::trunc(q));
    }
  }
  /// The ramp entry for `trueCount`: 0 for -3 or less, trueCount + 3 up to +19, 24 from +20.
  [[nodiscard]] static int rampEntry(int trueCount) noexcept;
  /// The bet the ramp gives at `trueCount`: table minimum for an entry of 0, else entry x unit.
  [[nodiscard]] static float rampBet(const ShoeSettings& settings, int trueCount) noexcept;
  /// The bet with camouflage: after a push the last bet, after a win the larger and after a
  /// loss the smaller of the last bet and the ramp bet; before any round the ramp bet.
  [[nodiscard]] static float camouflagedBet(int previousHandResult, float previousBet,
                                            float rampBet) noexcept;
  /// The player's action for `hand` against up-card value `up` at `trueCount` after `numSplits`
  /// splits: an index play when on and matching, else the chart (tallying two-card hands into
  /// `tally` when given), resolved by the rules into hit, stand, double, split or surrender.
  [[nodiscard]] static ActionCode decide(const ShoeSettings& settings, const SimHand& hand, int up,
                                         int trueCount, int numSplits, HandsDealt* tally = nullptr) noexcept;
  /// The action this engine plays for `hand` against up-card value `up`, read from its decision
  /// table, tallied into its own counts as the chart tallies: always what `decide` gives.
  [[nodiscard]] ActionCode tableDecision(const SimHand& hand, int up, int trueCount, int numSplits) noexcept {
    return cellAction(cellFor(hand, up, numSplits), [trueCount] { return trueCount; });
  }

 private:
  enum class Outcome : std::uint8_t { Lost, Won, Push, Surrendered, Live };

  // Every card comes from here; an empty shoe is replaced by a fresh one with the count reset.
  int drawCounted() noexcept {
    if (next_ == shoeSize_) refillEmptyShoe();
    const int value = shoe_[next_];
    countCardsLeft_ = shoeSize_ - next_;  // still in the shoe when counted
    ++next_;
    runningCount_ += kTagOfValue[value];
    return value;
  }
  int drawUncounted() noexcept {
    if (next_ == shoeSize_) refillEmptyShoe();
    return shoe_[next_++];
  }
  void updateCount(int value) noexcept {
    countCardsLeft_ = cardsLeft();
    runningCount_ += kTagOfValue[value];
  }
  // The true count of the running count and shoe size of the last card counted, read from the
  // engine's table: a division and a rounding at every read cost more than the rest of the count.
  // Only a stacked shoe or count beyond a real shoe's reach works it out.
  int currentTrueCount() const noexcept {
    const auto column = static_cast<unsigned>(runningCount_ + maxRunningCount_);
    if (countCardsLeft_ < static_cast<int>(decksRow_.size()) && column < static_cast<unsigned>(countColumns_))
      return trueCounts_[decksRow_[countCardsLeft_] * countColumns_ + column];
    return trueCountOf(runningCount_, decksLeft(countCardsLeft_, settings_.avgDeckMethod),
                       settings_.trueCountMethod);
  }
  void buildTrueCountTable(int fullShoe);
  static float entryBet(const ShoeSettings& settings, int entry) noexcept;
  void refillEmptyShoe() noexcept;
  void compareShoe() noexcept;
  void startNewShoe() noexcept;
  void settle(int bucket, int hands, const std::array<Outcome, 4>& outcome, bool natural) noexcept;

  // The player's decisions, worked out by `decide` once for each kind of hand, up-card and number
  // of splits, the first time the engine meets it: the rules' many tests and switches, hard to
  // predict, cost more than the rest of a round. A kind of hand is its total, its softness, and
  // whether it is a pair, another two-card hand or a hand of more cards; hands of one kind decide
  // alike. A decision reads one cell, and the true count only for an index play.
  struct DecisionCell {
    std::int8_t threshold = 0;
    std::uint8_t atOrAbove = 0;  // 0 until the cell is worked out
    std::uint8_t below = 0;
    std::array<std::uint8_t, 2> tally{};  // the tallies the chart lookup raises; 0 for none
  };
  static constexpr int kHandKinds = 3 * 2 * 22;
  static constexpr int kTallySlots = 1 + 15 + 8 + 10;
  static int decisionIndex(const SimHand& hand, int up, int numSplits) noexcept {
    const bool twoCards = hand.size() == 2;
    const int kind = twoCards ? (hand.card(0) == hand.card(1) ? 2 : 1) : 0;
    const int handKind = (kind * 2 + hand.isSoft()) * 22 + hand.value();
    return (numSplits * 10 + up - 2) * kHandKinds + handKind;
  }
  // Slot i + 1 of the flat tallies: the hard, then the soft, then the pair tallies.
  static int& tallySlot(HandsDealt& dealt, int i) noexcept {
    if (i < 15) return dealt.hardsDealt[i];
    if (i < 23) return dealt.softsDealt[i - 15];
    return dealt.pairsDealt[i - 23];
  }
  const DecisionCell& cellFor(const SimHand& hand, int up, int numSplits) noexcept {
    DecisionCell& cell = decisions_[decisionIndex(hand, up, numSplits)];
    if (cell.atOrAbove == 0) [[unlikely]]
      fillCell(cell, hand, up, numSplits);
    return cell;
  }
  void fillCell(DecisionCell& cell, const SimHand& hand, int up, int numSplits) noexcept;
  template <class TrueCount>
  ActionCode cellAction(const DecisionCell& cell, TrueCount&& trueCount) noexcept {
    // Slot 0 takes every hand that no tally names, which saves a test.
    tallies_[cell.tally[0]] += 1;
    tallies_[cell.tally[1]] += 1;
    if (cell.atOrAbove == cell.below) return cell.below;
    return trueCount() >= cell.threshold ? cell.atOrAbove : cell.below;
  }

  // The player's turn.
  void playerLogic(int handNum) noexcept;
  // Draws a card for the hand; true when the hand decides again (20 or less).
  bool hitPlayer(int handNum) noexcept {
    SimHand& hand = playerHands_[handNum];
    hand.push(drawCounted());
    return hand.value() <= 20;
  }
  void doublePlayer(int handNum) noexcept;
  void splitPlayer(int handNum) noexcept;
  void surrenderPlayer(int handNum) noexcept;

  static constexpr std::array<int, 12> kTagOfValue = [] {
    std::array<int, 12> tags{};
    for (int value = 2; value <= 11; ++value) tags[value] = hiLoTagOfRank(value <= 10 ? value - 2 : 12);
    return tags;
  }();

  ShoeSettings settings_;
  std::array<float, 25> rampBets_{};
  // The true count table: a row per rounded decks-left value, a column per running count a full
  // shoe can reach (20 cards of each sign per deck).
  std::vector<std::uint8_t> decksRow_;  // by cards in the shoe, up to a full shoe
  std::vector<std::int16_t> trueCounts_;
  int maxRunningCount_ = 0;
  int countColumns_ = 0;
  std::atomic<int>* progress_;
  const std::atomic<bool>* stop_;
  EngineRandom rnd_;
  std::array<DecisionCell, 4 * 10 * kHandKinds> decisions_{};

  // Cards and shoe.
  // Card values in deal order from next_ (not bytes: byte stores would alias every field).
  std::vector<std::uint16_t> shoe_;
  int shoeSize_ = 0;  // shoe_.size(), kept at hand for every card drawn
  int next_ = 0;
  SimHand dealer_;
  std::array<SimHand, 4> playerHands_;  // hand 1, then the hands split from it
  int dealerUp_ = 0;
  int cutCards_ = 0;
  int totalShoes = 0;

  // Count.
  int runningCount_ = 0;
  int countCardsLeft_ = 0;  // cards in the shoe when the last card was counted

  // Round state.
  std::array<float, 4> currentBets_{};
  std::array<bool, 4> handDoubled_{};
  int numSplits = 0;
  bool playerSplit = false;
  bool playerSurrendered = false;

  // Across rounds.
  int previousHandResult = 0;
  float previousBet = 0;
  float PerShoeWonLost = 0;
  float bestShoeWonLost = 0;
  float worstShoeWonLost = 0;
  float largestBet = 0;

  // Counters.
  int playerBJ = 0, dealerBJ = 0, playerWin = 0, dealerWin = 0, playerBust = 0, dealerBust = 0, standoff = 0;
  int totalHands = 0, totalInitialHands = 0, splitOnce = 0, splitTwice = 0, splitThree = 0, totalSplits = 0;
  int splitAces = 0, surrenders = 0, numDoubles = 0, insuranceBetTaken = 0, insuranceBetWon = 0;
  int doublesWon = 0, doublesLost = 0, doublesStandoff = 0, splitsWon = 0, splitsLost = 0, splitsStandoff = 0;

  // Money totals.
  double totalWonD = 0, totalLostD = 0, totalCashD = 0, totalBetD = 0, totalInitialBetD = 0;

  CountOcc countOcc_;
  TrueCountLists trueCountLists_;
  DealerShowing dealerShowing_;
  std::array<int, kTallySlots> tallies_{};  // two-card hands decided by the chart; slot 0 is never read
};
