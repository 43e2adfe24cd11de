// The player's turn of a round: the decision for each hand and the hit, double, split and
// surrender that carry it out.
#include "simulator/engine/PlayAShoe.h"

namespace {

// Pair-chart column by card value; 5s and tens have none (they play as hard totals).
constexpr std::array<int, 12> kPairColumn{-1, -1, 0, 1, 2, -1, 3, 4, 5, 6, -1, 7};

// Codes 1 and 2 also rule out soft doubles, since a two-card hand with an ace totals at least 12.
bool doubleRuleAllows(int doubleAllowed, int total) noexcept {
  switch (doubleAllowed) {
    case 1:
      return total >= 9 && total <= 11;
    case 2:
      return total == 10 || total == 11;
    default:
      return true;
  }
}

struct HandFacts {
  int total;
  bool soft, twoCards, pair;
  int firstValue;
  bool canSurrender, canDouble, canSplit;
};

// An action by the true count: `atOrAbove` at or above the threshold, `below` under it.
struct Play {
  int threshold;
  ActionCode atOrAbove, below;
};
constexpr Play kNoPlay{0, 0, 0};

// The index play that names this hand, or kNoPlay.
Play indexPlay(const ShoeSettings& s, const HandFacts& f, int up) noexcept {
  const auto play = [](int threshold, ActionCode atOrAbove, ActionCode below) {
    return Play{threshold, atOrAbove, below};
  };
  const bool hard = !f.soft;
  if (f.canSurrender && hard) {
    if (f.total == 14 && up == 10 && !f.pair) return play(3, ActionSurrender, ActionHit);
    if (f.total == 15 && up == 10) return play(0, ActionSurrender, ActionHit);
    if (f.total == 15 && up == 9) return play(2, ActionSurrender, ActionHit);
    if (f.total == 15 && up == 11 && !s.dealerHitsSoft17) return play(1, ActionSurrender, ActionHit);
  }
  switch (f.total) {
    case 16:
      if (hard && !f.pair && !f.canSurrender) {
        if (up == 10) return play(0, ActionStand, ActionHit);
        if (up == 9) return play(5, ActionStand, ActionHit);
      }
      break;
    case 15:
      if (up == 10 && hard && !f.canSurrender) return play(4, ActionStand, ActionHit);
      break;
    case 20:
      if (f.pair && f.firstValue == 10 && f.canSplit) {
        if (up == 5) return play(5, ActionSplit, ActionStand);
        if (up == 6) return play(4, ActionSplit, ActionStand);
      }
      break;
    case 10:
      if (f.twoCards && (up == 10 || up == 11)) return play(4, ActionDouble, ActionHit);
      break;
    case 11:
      if (f.twoCards && up == 11 && !s.dealerHitsSoft17) return play(1, ActionDouble, ActionHit);
      break;
    case 9:
      if (f.twoCards && up == 2) return play(1, ActionDouble, ActionHit);
      if (f.twoCards && up == 7) return play(3, ActionDouble, ActionHit);
      break;
    case 12:
      if (hard && !f.pair) {
        switch (up) {
          case 2:
            return play(3, ActionStand, ActionHit);
          case 3:
            return play(2, ActionStand, ActionHit);
          case 4:
            return play(0, ActionStand, ActionHit);
          case 5:
            return play(-2, ActionStand, ActionHit);
          case 6:
            return play(-1, ActionStand, ActionHit);
          default:
            break;
        }
      }
      break;
    case 13:
      if (hard && !f.pair) {
        if (up == 2) return play(-1, ActionStand, ActionHit);
        if (up == 3) return play(-2, ActionStand, ActionHit);
      }
      break;
    default:
      break;
  }
  return kNoPlay;
}

ActionCode chartCode(const SimStrategyChart& chart, const HandFacts& f, int up,
                     PlayAShoe::HandsDealt* tally) noexcept {
  const int row = up - 2;
  if (f.soft && !f.pair) {
    // Soft totals here run from 13 (A,2, column 0) to 20 (A,9, column 7): A,A is a pair, and a
    // soft 21 does not count as soft.
    const int column = std::clamp(f.total - 13, 0, SimStrategyChart::kSoftColumns - 1);
    if (f.twoCards && tally != nullptr) tally->softsDealt[column] += 1;
    return chart.softBSList[row][column];
  }
  if (f.pair && f.canSplit && kPairColumn[f.firstValue] >= 0) {
    if (tally != nullptr) tally->pairsDealt[f.firstValue == 11 ? 0 : f.firstValue - 1] += 1;
    return chart.pairBSList[row][kPairColumn[f.firstValue]];
  }
  if (f.twoCards && tally != nullptr) {
    // 5,5 counts twice, as a pair at index 4 and as hard 10 at index 5; 10,10 counts only as a
    // pair, because 20 is outside the hard range.
    if (f.pair && (f.firstValue == 5 || f.firstValue == 10)) tally->pairsDealt[f.firstValue - 1] += 1;
    if (f.total >= 5 && f.total <= 19) tally->hardsDealt[f.total - 5] += 1;
  }
  const int column = f.total <= 8 ? 0 : (f.total <= 17 ? f.total - 8 : 10);
  return chart.hardBSList[row][column];
}

// A chart or play code as an action the rules allow: 1 hit, 2 stand, 3 double, 5 split, 7 surrender.
ActionCode resolve(ActionCode code, const HandFacts& f, bool doubleAfterSplit) noexcept {
  // A split code on a hand that cannot split becomes a stand. chartCode reads pair cells only when
  // canSplit holds, so this matters just for split codes in hard or soft cells.
  const ActionCode split = f.canSplit ? ActionSplit : ActionStand;
  switch (code) {
    case ActionHit:
      return ActionHit;
    case ActionDouble:
      return f.canDouble ? ActionDouble : ActionHit;
    case ActionDoubleElseStand:
      return f.canDouble ? ActionDouble : ActionStand;
    case ActionSplit:
      return split;
    case ActionSplitIfDASElseHit:
      return doubleAfterSplit ? split : ActionHit;
    case ActionSurrender:
      return f.canSurrender ? ActionSurrender : ActionHit;
    case ActionSurrenderElseStand:
      return f.canSurrender ? ActionSurrender : ActionStand;
    // An edited hard cell can hold this for a hand that can neither surrender nor split: it stands.
    case ActionSurrenderElseSplit:
      return f.canSurrender ? ActionSurrender : split;
    default:
      return ActionStand;
  }
}

HandFacts factsOf(const ShoeSettings& settings, const SimHand& hand, int numSplits) noexcept {
  HandFacts f{};
  f.total = hand.value();
  f.soft = hand.isSoft();
  f.twoCards = hand.size() == 2;
  f.firstValue = hand.card(0);
  f.pair = f.twoCards && hand.card(0) == hand.card(1);
  f.canSurrender = f.twoCards && settings.surrenderAllowed && numSplits == 0;
  f.canDouble = f.twoCards && (numSplits == 0 || settings.doubleAfterSplit) &&
                doubleRuleAllows(settings.doubleAllowed, f.total);
  // The hands and split counters hold at most three splits, whatever the settings say.
  f.canSplit = f.pair && numSplits < std::min(settings.numSplitsAllowed, 3);
  return f;
}

// The hand's action at every true count: an index play when one names the hand (not tallied),
// else the chart's code at every count (tallying two-card hands); resolved by the rules.
Play decision(const ShoeSettings& settings, const SimHand& hand, int up, int numSplits,
              PlayAShoe::HandsDealt* tally) noexcept {
  const HandFacts f = factsOf(settings, hand, numSplits);
  const Play play = settings.countIndexes ? indexPlay(settings, f, up) : kNoPlay;
  if (play.atOrAbove != kNoPlay.atOrAbove) {
    return {play.threshold, resolve(play.atOrAbove, f, settings.doubleAfterSplit),
            resolve(play.below, f, settings.doubleAfterSplit)};
  }
  const ActionCode action = resolve(chartCode(settings.chart, f, up, tally), f, settings.doubleAfterSplit);
  return {0, action, action};
}
}  // namespace

ActionCode PlayAShoe::decide(const ShoeSettings& settings, const SimHand& hand, int up, int trueCount,
                             int numSplits, HandsDealt* tally) noexcept {
  const Play d = decision(settings, hand, up, numSplits, tally);
  return trueCount >= d.threshold ? d.atOrAbove : d.below;
}

void PlayAShoe::fillCell(DecisionCell& cell, const SimHand& hand, int up, int numSplits) noexcept {
  HandsDealt tally;
  const Play d = decision(settings_, hand, up, numSplits, &tally);
  cell.threshold = static_cast<std::int8_t>(std::clamp(d.threshold, -128, 127));
  cell.atOrAbove = static_cast<std::uint8_t>(d.atOrAbove);
  cell.below = static_cast<std::uint8_t>(d.below);
  int tallies = 0;  // two at most: a pair of 5s or tens is also a hard total
  for (int i = 0; i < kTallySlots - 1 && hand.size() == 2; ++i) {
    if (tallySlot(tally, i) != 0) cell.tally[tallies++] = static_cast<std::uint8_t>(i + 1);
  }
}

PlayAShoe::HandsDealt PlayAShoe::getHandsDealt() const noexcept {
  HandsDealt dealt;
  for (int i = 0; i < kTallySlots - 1; ++i) tallySlot(dealt, i) = tallies_[i + 1];
  return dealt;
}

void PlayAShoe::playerLogic(int handNum) noexcept {
  // Hit and stand, nearly every decision, stay in this loop; the rarer actions leave it.
  for (;;) {
    const DecisionCell& cell = cellFor(playerHands_[handNum], dealerUp_, numSplits);
    const ActionCode action = cellAction(cell, [this] { return currentTrueCount(); });
    if (action == ActionHit) {
      if (hitPlayer(handNum)) continue;
      return;
    }
    if (action == ActionStand) return;
    if (action == ActionDouble) {
      doublePlayer(handNum);
    } else if (action == ActionSplit) {
      splitPlayer(handNum);
    } else {
      surrenderPlayer(handNum);
    }
    return;
  }
}

void PlayAShoe::doublePlayer(int handNum) noexcept {
  numDoubles += 1;
  handDoubled_[handNum] = true;
  // Must run before the bet is doubled, so that only the extra stake is added: a bet of 10 adds 10
  // here and then becomes 20.
  totalBetD += currentBets_[handNum];
  currentBets_[handNum] = currentBets_[handNum] * 2.0f;
  playerHands_[handNum].push(drawCounted());
}

void PlayAShoe::surrenderPlayer(int /*handNum*/) noexcept { playerSurrendered = true; }

// Turns one hand into two and plays both. Hands 0 to s are in use on entry, so the new hand takes
// slot s + 1; canSplit stops at three splits, which keeps that index at most 3.
void PlayAShoe::splitPlayer(int handNum) noexcept {
  const int s = numSplits;
  playerSplit = true;
  numSplits += 1;
  totalHands += 1;
  totalSplits += 1;
  const int newHand = s + 1;
  const int splitting = std::min(handNum, s);
  // Keeps the round in one counter, that of its latest number of splits: a third split takes it
  // out of splitTwice and into splitThree.
  if (s == 0) {
    splitOnce += 1;
  } else if (s == 1) {
    splitOnce -= 1;
    splitTwice += 1;
  } else {
    splitTwice -= 1;
    splitThree += 1;
  }
  // A doubled hand never gets here, since doubling ends its turn, so this copies the undoubled
  // bet.
  currentBets_[newHand] = currentBets_[splitting];
  totalBetD += currentBets_[newHand];
  // The moved card was counted when it was dealt.
  playerHands_[newHand].push(playerHands_[splitting].popFront());
  playerHands_[splitting].push(drawCounted());
  // Split aces get one card each and no decision, so they cannot be hit, doubled or split again.
  // popFront has moved the kept ace to index 0.
  if (s == 0 && playerHands_[0].card(0) == 11) {
    splitAces += 1;
    playerHands_[1].push(drawCounted());
    return;
  }
  // Finishes this hand, with any further splits, before the new one gets its second card. newHand
  // is a local, so if hand 0 splits again into hand 2, hand 1 still gets its card afterwards.
  playerLogic(splitting);
  playerHands_[newHand].push(drawCounted());
  playerLogic(newHand);
}
