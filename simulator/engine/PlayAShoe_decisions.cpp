// The player's turn of a round: the decision for each hand and the hit, double, split and
// surrender that carry it out.
#include "simulator/engine/PlayAShoe.h"

namespace {
constexpr int kNoPlay = 0;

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

// The count-based deviations; kNoPlay when none names this hand. The true count is asked for
// only when a play matches, which saves its division on most hands.
template <class TrueCount>
ActionCode indexPlay(const ShoeSettings& s, const HandFacts& f, int up, TrueCount&& tc) noexcept {
  const auto play = [&tc](int threshold, ActionCode atOrAbove, ActionCode below) {
    return tc() >= threshold ? atOrAbove : below;
  };
  const bool hard = !f.soft;
  // These come first because they take precedence over the stand plays below. With 10,5 against a
  // ten at +4, a hand that can surrender does so at threshold 0; a three-card 15 goes on to the
  // switch and stands at threshold 4.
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
      // 5,5 is included, as it plays as a hard ten. The play may name a double the rules forbid;
      // resolve then turns it into a hit.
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
      // Keeps out 6,6 and A,A, which also total 12. At a true count of -1 the hand hits against a
      // 4 (-1 < 0) but stands against a 5 (-1 >= -2) or a 6 (-1 >= -1).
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

template <class TrueCount>
ActionCode decideWith(const ShoeSettings& settings, const SimHand& hand, int up, TrueCount&& trueCount,
                      int numSplits, PlayAShoe::HandsDealt* tally) noexcept {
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
  ActionCode code = settings.countIndexes ? indexPlay(settings, f, up, trueCount) : kNoPlay;
  if (code == kNoPlay) code = chartCode(settings.chart, f, up, tally);
  return resolve(code, f, settings.doubleAfterSplit);
}
}  // namespace

ActionCode PlayAShoe::decide(const ShoeSettings& settings, const SimHand& hand, int up, int trueCount,
                             int numSplits, HandsDealt* tally) noexcept {
  return decideWith(
      settings, hand, up, [trueCount] { return trueCount; }, numSplits, tally);
}

// Plays the hand to its end by mutual recursion: hitPlayer and splitPlayer call back here while a
// decision remains, and a stand, double or surrender ends the turn.
void PlayAShoe::playerLogic(int handNum) noexcept {
  const auto trueCount = [this] { return currentTrueCount(); };
  switch (decideWith(settings_, playerHands_[handNum], dealerUp_, trueCount, numSplits, &handsDealt_)) {
    case ActionHit:
      hitPlayer(handNum);
      break;
    case ActionDouble:
      doublePlayer(handNum);
      break;
    case ActionSplit:
      splitPlayer(handNum);
      break;
    case ActionSurrender:
      surrenderPlayer(handNum);
      break;
    default:
      break;  // stand: the hand is done
  }
}

void PlayAShoe::hitPlayer(int handNum) noexcept {
  SimHand& hand = playerHands_[handNum];
  hand.push(drawCounted());
  // A 21 or a bust ends the turn. A third card makes twoCards false, so only a hit or a stand can
  // follow.
  if (hand.value() <= 20) playerLogic(handNum);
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
