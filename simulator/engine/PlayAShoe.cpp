/*
 * Plays blackjack rounds from shuffled shoes and adds each one to running totals. The constructor
 * works out the bets, the true-count table and the cut but deals nothing; startShoe then loops,
 * making a fresh shoe when the cards left fall below the cut and otherwise playing a round.
 * startHand bets by the count before the deal, resolves each hand to an Outcome and passes these
 * to settle, which books the money. Per-round state is cleared after settlement, while the last
 * bet, the last result and the shoe's net carry over to the next round.
 */
#include "simulator/engine/PlayAShoe.h"

#include <cmath>

#include "core/cards/RoundHalfEven.h"
#include "core/cards/ShuffleList.h"

namespace {
constexpr std::array<std::uint16_t, 52> kDeckValues = [] {
  std::array<std::uint16_t, 52> values{};
  for (int i = 0; i < 52; ++i) values[i] = static_cast<std::uint16_t>(cardValue(i));
  return values;
}();
}  // namespace

PlayAShoe::PlayAShoe(const ShoeSettings& settings, int shoes, std::uint64_t seed, std::atomic<int>* progress,
                     const std::atomic<bool>* stop)
    : settings_(settings), progress_(progress), stop_(stop), rnd_(seed), totalShoes(shoes) {
  for (int k = 0; k < 25; ++k) rampBets_[k] = entryBet(settings_, settings_.bettingRamp[k]);
  // The same clamp as in createShoe, so the table covers a full shoe. Reserving here lets
  // createShoe resize without allocating, which matters because refillEmptyShoe calls it and is
  // noexcept.
  const int fullShoe = std::clamp(settings_.numDecksToUse, 1, 8) * 52;
  shoe_.reserve(fullShoe);
  buildTrueCountTable(fullShoe);
  cutCards_ = cutPoint(settings_.numDecksToUse, settings_.deckPenetration);
}

void PlayAShoe::buildTrueCountTable(int fullShoe) {
  maxRunningCount_ = 20 * (fullShoe / 52);
  countColumns_ = 2 * maxRunningCount_ + 1;
  decksRow_.resize(fullShoe + 1);
  std::vector<float> rowDecks;
  for (int cards = 0; cards <= fullShoe; ++cards) {
    const float decks = decksLeft(cards, settings_.avgDeckMethod);
    // Comparing with the last row is enough because the rounded value never falls as cards rise.
    // With half-deck rounding, 0 cards and 26 cards both give 0.5 and share row 0.
    if (rowDecks.empty() || rowDecks.back() != decks) rowDecks.push_back(decks);  // rises with the cards
    decksRow_[cards] = static_cast<std::uint8_t>(rowDecks.size() - 1);
  }
  trueCounts_.resize(rowDecks.size() * countColumns_);
  for (std::size_t row = 0; row < rowDecks.size(); ++row) {
    for (int column = 0; column < countColumns_; ++column) {
      // Columns run from -maxRunningCount_ to +maxRunningCount_: with one deck, column 0 is a
      // count of -20 and column 20 is 0. currentTrueCount relies on this same offset.
      trueCounts_[row * countColumns_ + column] = static_cast<std::int16_t>(
          trueCountOf(column - maxRunningCount_, rowDecks[row], settings_.trueCountMethod));
    }
  }
}

int PlayAShoe::cutPoint(int numDecks, float penetration) noexcept {
  const auto x = static_cast<float>(numDecks * 52);
  // Six decks at a penetration of 0.75 give 312 - 234 = 78.
  return static_cast<int>(std::floor(x - penetration * x));
}

bool PlayAShoe::progressStepDue(int totalShoes, int remaining) noexcept {
  const float p = (static_cast<float>(totalShoes) - static_cast<float>(remaining)) /
                  static_cast<float>(totalShoes) * 100.0f;
  // The comparison is exact, so small totals skip steps: with 10 shoes the first start is 10 %,
  // which is no multiple of 4, and the second is 20 %, which is.
  return std::fmod(p, 4.0f) == 0.0f;
}

float PlayAShoe::decksLeft(int cards, int avgDeckMethod) noexcept {
  const float decks = static_cast<float>(cards) / 52.0f;
  float step = 1.0f;
  float rounded;
  if (avgDeckMethod == 1) {
    step = 0.25f;
    rounded = roundHalfEven(4.0f * decks) / 4.0f;
  } else if (avgDeckMethod == 2) {
    step = 0.5f;
    rounded = roundHalfEven(2.0f * decks) / 2.0f;
  } else {
    rounded = roundHalfEven(decks);
  }
  // A result of 0 would make trueCountOf divide by zero. With whole decks, 26 cards are 0.5, which
  // rounds half to even to 0 and becomes 1.
  return rounded == 0.0f ? step : rounded;
}

int PlayAShoe::rampEntry(int trueCount) noexcept { return trueCount >= 20 ? 24 : std::max(trueCount + 3, 0); }

float PlayAShoe::entryBet(const ShoeSettings& settings, int entry) noexcept {
  return static_cast<float>(entry == 0 ? settings.tableMin : entry * settings.betUnit);
}

float PlayAShoe::rampBet(const ShoeSettings& settings, int trueCount) noexcept {
  return entryBet(settings, settings.bettingRamp[rampEntry(trueCount)]);
}

// The codes are those startHand stores: 1 lost, 2 won, 3 pushed, 0 before the first round. With a
// last bet of 50 and a ramp bet of 100, a loss keeps 50 and a win allows 100.
float PlayAShoe::camouflagedBet(int previousHandResult, float previousBet, float rampBet) noexcept {
  switch (previousHandResult) {
    case 1:
      return std::min(previousBet, rampBet);
    case 2:
      return std::max(previousBet, rampBet);
    case 3:
      return previousBet;
    default:
      return rampBet;  // no earlier round to follow
  }
}

void PlayAShoe::startShoe() {
  int remaining = totalShoes;
  for (;;) {
    const int left = cardsLeft();
    // With the cut at 78, a round still starts on exactly 78 cards while shoes remain, but the
    // last shoe ends there.
    if (remaining <= 0 && left <= cutCards_) {
      compareShoe();
      return;
    }
    // The engine starts with no cards, so with a cut above 0 the first pass lands here and builds
    // the first shoe; its compareShoe sees a net of 0 and changes nothing.
    if (left < cutCards_) {
      if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) return;
      compareShoe();
      startNewShoe();
      --remaining;
      if (progress_ != nullptr && progressStepDue(totalShoes, remaining)) {
        progress_->fetch_add(1, std::memory_order_relaxed);
      }
      cutCards_ = cutPoint(settings_.numDecksToUse, settings_.deckPenetration);
      createShoe();
    }
    startHand();
  }
}

void PlayAShoe::compareShoe() noexcept {
  // Both records start at 0, so the best never drops below 0 and the worst never rises above it;
  // one net can therefore beat only one of them.
  if (PerShoeWonLost > bestShoeWonLost) {
    bestShoeWonLost = PerShoeWonLost;
  } else if (PerShoeWonLost < worstShoeWonLost) {
    worstShoeWonLost = PerShoeWonLost;
  }
}

// Must follow compareShoe, which needs the old net. The last bet and result stay, so camouflage
// reaches across shoes.
void PlayAShoe::startNewShoe() noexcept {
  runningCount_ = 0;  // and with it the true count
  PerShoeWonLost = 0;
}

void PlayAShoe::createShoe() {
  const int decks = std::clamp(settings_.numDecksToUse, 1, 8);
  shoe_.resize(static_cast<std::size_t>(decks) * 52);
  for (int d = 0; d < decks; ++d) std::copy(kDeckValues.begin(), kDeckValues.end(), shoe_.begin() + d * 52);
  // Shuffling the values moves them exactly as it would move the cards d x 100 + i they stand for.
  EngineRandom random = rnd_;  // a local copy stays in registers through the loop
  shuffleList(shoe_, [&random](int n) { return random.below(n); });
  // Without this write-back each shoe would be shuffled from the same generator state.
  rnd_ = random;
  shoeSize_ = static_cast<int>(shoe_.size());
  next_ = 0;
}

void PlayAShoe::refillEmptyShoe() noexcept {
  // Only an edited chart that splits and hits everything gets here; the round goes on.
  createShoe();
  // The fresh cards are unseen, so the old count no longer applies. The shoe's net runs on and
  // startShoe does not count this refill as a shoe.
  runningCount_ = 0;
}

void PlayAShoe::stackShoe(const std::vector<CardId>& cards, int runningCount) {
  shoe_.resize(cards.size());
  for (std::size_t i = 0; i < cards.size(); ++i) shoe_[i] = static_cast<std::uint16_t>(cardValue(cards[i]));
  shoeSize_ = static_cast<int>(shoe_.size());
  next_ = 0;
  runningCount_ = runningCount;
  // Needs shoeSize_ and next_ already set, since cardsLeft reads both; the true count then uses
  // the size of the stack.
  countCardsLeft_ = cardsLeft();
}

void PlayAShoe::startHand() {
  countOcc_.runningCountOcc[std::clamp(runningCount_, -20, 20) + 20] += 1;
  const int tc = currentTrueCount();
  // Fixed before the deal and reused by settle, so the result is booked under the count that set
  // the bet. A true count of 11 falls in bucket 16, one of -3 in bucket 5.
  const int bucket = std::clamp(tc, -8, 8) + 8;
  countOcc_.trueCountOcc[bucket] += 1;

  const float ramp = rampBets_[rampEntry(tc)];
  const float bet = settings_.camoflaugeMode ? camouflagedBet(previousHandResult, previousBet, ramp) : ramp;
  currentBets_[0] = bet;
  previousBet = bet;
  trueCountLists_.trueCountBetTotals[bucket] += bet;
  totalInitialHands += 1;
  totalHands += 1;
  totalBetD += bet;
  totalInitialBetD += bet;

  SimHand& first = playerHands_[0];
  first.push(drawCounted());
  dealer_.push(drawUncounted());  // the hole card is counted when it is turned
  first.push(drawCounted());
  dealer_.push(drawCounted());
  const int up = dealer_.card(1);
  dealerUp_ = up;
  dealerShowing_.dealerShowingOcc[up - 2] += 1;

  // The count now includes the player's two cards and the ace but not the hole card. On a bet of
  // 50 the stake is 25: a ten in the hole adds 50, anything else costs 25. Only totalCashD takes
  // this, so it can differ from won minus lost.
  if (settings_.countIndexes && up == 11 && currentTrueCount() >= 3) {
    insuranceBetTaken += 1;
    const float stake = currentBets_[0] * 0.5f;
    if (dealer_.card(0) == 10) {
      insuranceBetWon += 1;
      totalCashD += 2.0f * stake;
    } else {
      totalCashD -= stake;
    }
  }

  std::array<Outcome, 4> outcome{Outcome::Live, Outcome::Live, Outcome::Live, Outcome::Live};
  int hands = 1;
  bool natural = false;
  const bool dealer21 = dealer_.value() == 21;
  const bool player21 = first.value() == 21;
  if (dealer21 || player21) {
    if (dealer21) dealerBJ += 1;
    if (player21) playerBJ += 1;
    outcome[0] = dealer21 && player21 ? Outcome::Push : (dealer21 ? Outcome::Lost : Outcome::Won);
    natural = !dealer21;
    updateCount(dealer_.card(0));
  } else {
    playerLogic(0);
    // playerLogic leaves the number of splits behind; the arrays hold four hands, so it may not
    // exceed 3.
    hands = numSplits + 1;
    bool anyLive = false;
    for (int h = 0; h < hands; ++h) {
      if (playerHands_[h].value() >= 22) {
        playerBust += 1;
        outcome[h] = Outcome::Lost;
      } else if (numSplits == 0 && playerSurrendered) {
        outcome[h] = Outcome::Surrendered;
      } else {
        anyLive = true;
      }
    }
    updateCount(dealer_.card(0));
    // With all hands bust or surrendered the dealer draws nothing, so dealer busts are tallied
    // only in rounds played out.
    if (anyLive) {
      while (dealer_.value() < 17 ||
             (settings_.dealerHitsSoft17 && dealer_.value() == 17 && dealer_.isSoft())) {
        dealer_.push(drawCounted());
      }
      const int dealerTotal = dealer_.value();
      if (dealerTotal >= 22) {
        dealerShowing_.dealerShowingBust[up - 2] += 1;
        dealerBust += 1;
      }
      for (int h = 0; h < hands; ++h) {
        if (outcome[h] != Outcome::Live) continue;
        const int total = playerHands_[h].value();
        if (dealerTotal >= 22 || total > dealerTotal) {
          outcome[h] = Outcome::Won;
        } else {
          outcome[h] = total < dealerTotal ? Outcome::Lost : Outcome::Push;
        }
      }
    }
  }

  bool anyWon = false;
  bool anyLost = false;
  for (int h = 0; h < hands; ++h) {
    anyWon |= outcome[h] == Outcome::Won;
    anyLost |= outcome[h] == Outcome::Lost || outcome[h] == Outcome::Surrendered;
  }
  // One win outweighs any losses: a split with one hand won and one lost counts as won. A
  // surrender counts as lost.
  previousHandResult = anyWon ? 2 : (anyLost ? 1 : 3);
  for (int h = 0; h < hands; ++h) largestBet = std::max(largestBet, currentBets_[h]);

  settle(bucket, hands, outcome, natural);

  // Cleared only after settle, which still reads playerSplit and handDoubled_.
  playerSurrendered = false;
  playerSplit = false;
  handDoubled_ = {};
  numSplits = 0;
  for (auto& hand : playerHands_) hand.clear();
  dealer_.clear();
}

void PlayAShoe::settle(int bucket, int hands, const std::array<Outcome, 4>& outcome, bool natural) noexcept {
  const int up = dealerUp_;
  float net = 0;
  for (int h = 0; h < hands; ++h) {
    float b = currentBets_[h];
    const bool doubled = handDoubled_[h];
    // Hand 0 has no index to mark it as split, so playerSplit does. The flags add 0 or 1 to the
    // counters.
    const bool splitHand = h > 0 || playerSplit;
    switch (outcome[h]) {
      case Outcome::Lost:
        totalLostD += b;
        totalCashD -= b;
        PerShoeWonLost -= b;
        dealerWin += 1;
        doublesLost += doubled;
        splitsLost += splitHand;
        net -= b;
        break;
      case Outcome::Won:
        dealerShowing_.dealerShowingPWin[up - 2] += 1;
        // Changes only the local copy, so currentBets_ keeps the stake. At a payout of 1.5 a bet
        // of 10 wins 15.
        if (h == 0 && natural) b = b * settings_.blackJackPayout;
        totalWonD += b;
        totalCashD += b;
        PerShoeWonLost += b;
        playerWin += 1;
        doublesWon += doubled;
        splitsWon += splitHand;
        net += b;
        break;
      case Outcome::Push:
        standoff += 1;
        doublesStandoff += doubled;
        splitsStandoff += splitHand;
        break;
      case Outcome::Surrendered: {
        const float half = b * 0.5f;
        PerShoeWonLost -= half;
        totalLostD += half;
        totalCashD -= half;
        // startHand added the full bet, so half is taken back: a bet of 10 ends as 5 bet and 5
        // lost. totalInitialBetD keeps the 10.
        totalBetD -= half;
        surrenders += 1;
        net -= half;
        break;
      }
      // startHand has resolved every hand by now; the case only completes the switch.
      case Outcome::Live:
        break;
    }
  }
  trueCountLists_.trueCountBetWinLose[bucket] += net;
}

std::array<int, 26> PlayAShoe::getStats() const noexcept {
  // Readers depend on position: the zeros at 14 and 15 keep totalInitialHands at index 16.
  return {playerBJ,        dealerBJ,          playerWin,  dealerWin,   playerBust,        dealerBust,
          standoff,        totalHands,        splitOnce,  splitTwice,  splitThree,        surrenders,
          numDoubles,      splitAces,         0,          0,           totalInitialHands, totalSplits,
          insuranceBetWon, insuranceBetTaken, doublesWon, doublesLost, doublesStandoff,   splitsWon,
          splitsLost,      splitsStandoff};
}

std::array<float, 6> PlayAShoe::getStatsf() const noexcept {
  return {0, 0, 0, 0, bestShoeWonLost, worstShoeWonLost};
}

std::array<double, 5> PlayAShoe::getStatsd() const noexcept {
  return {totalWonD, totalLostD, totalCashD, totalBetD, totalInitialBetD};
}
