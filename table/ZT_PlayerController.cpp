/*
 * Keeps the cards of the dealer and three seats, and turns each arriving card into a label refresh
 * and, for a hit or double, a call that tells the main controller how the hand goes on. A hand is
 * named by seat and hand number, and getHandList maps that pair to its list, so totals, softness
 * and the option tests share one lookup. Table rules and stakes are read through the static
 * pointers of the main and chip controllers, which must be set before those tests run. The running
 * count is kept apart from the hands and outlives a round.
 */
#include "table/ZT_PlayerController.h"

#include <cmath>

#include "core/AppController.h"
#include "core/cards/RoundHalfEven.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_ShoeController.h"

ZT_PlayerController* ZT_PlayerController::player = nullptr;

void ZT_PlayerController::awake() {
  player = this;
  HT_Pos1Main = engine::require("HT_Pos1Main");
  HT_Pos2Main = engine::require("HT_Pos2Main");
  HT_Pos3Main = engine::require("HT_Pos3Main");
  HT_Dealer = engine::require("HT_Dealer");
  engine::Ref<engine::Object>* splits[3][4] = {{&HT_Pos1H1, &HT_Pos1H2, &HT_Pos1H3, &HT_Pos1H4},
                                               {&HT_Pos2H1, &HT_Pos2H2, &HT_Pos2H3, &HT_Pos2H4},
                                               {&HT_Pos3H1, &HT_Pos3H2, &HT_Pos3H3, &HT_Pos3H4}};
  for (int seat = 1; seat <= 3; ++seat)
    for (int h = 1; h <= 4; ++h)
      *splits[seat - 1][h - 1] = engine::require("HT_Pos" + std::to_string(seat) + "H" + std::to_string(h));
}

void ZT_PlayerController::onDestroy() {
  if (player == this) player = nullptr;
}

namespace {
// The sum of a hand's non-ace cards and its number of aces.
struct HandCount {
  int sum = 0, aces = 0;
};
// Aces stay out of the sum so the callers can choose their worth: A,A,9 gives sum 9 and aces 2.
HandCount countOf(const std::vector<CardId>& hand) {
  HandCount n;
  for (CardId c : hand) {
    if (cardValue(c) == 11)
      ++n.aces;
    else
      n.sum += cardValue(c);
  }
  return n;
}
}  // namespace

int ZT_PlayerController::handTotal(const Hand& hand) {
  const HandCount n = countOf(hand);
  if (n.aces == 0) return n.sum;
  // Only one ace can count 11, as two would make 22. A,A,9 is 9 + 2 + 10 = 21 and keeps the ten;
  // A,6,9 would be 26, so it falls back to 16.
  return n.sum + n.aces + 10 <= 21 ? n.sum + n.aces + 10 : n.sum + n.aces;
}

bool ZT_PlayerController::handIsSoft(const Hand& hand) {
  if (hand.size() < 2) return false;
  const HandCount n = countOf(hand);
  // The limit is 20, not 21, so A,K (10 + 0 + 11 = 21) is not soft and its label reads "21"
  // without the S. A,6 gives 17 and is soft.
  return n.aces >= 1 && n.aces <= 7 && n.sum + (n.aces - 1) + 11 <= 20;
}

ZT_PlayerController::Hand& ZT_PlayerController::getHandList(int pos, int hand) {
  // The dealer has a single list, so the hand number is ignored here.
  if (pos < 1 || pos > 3) return DealerHand;
  Hand& main = pos == 1 ? Pos1MainHand : pos == 2 ? Pos2MainHand : Pos3MainHand;
  std::vector<Hand>& splits = pos == 1 ? Pos1SplitHands : pos == 2 ? Pos2SplitHands : Pos3SplitHands;
  if (hand == 0) return main;
  return hand >= 1 && hand <= 3 ? splits[hand - 1] : splits[3];
}

int ZT_PlayerController::getSize(int pos, int hand) {
  // Without this test a seat above 3 would report the dealer's card count, because getHandList
  // falls back to the dealer.
  if (pos < 0 || pos > 3) return 0;
  return static_cast<int>(getHandList(pos, hand).size());
}

int ZT_PlayerController::getCardVal(int pos, int hand, int index) {
  // at() throws when the hand has no card at this index, so callers must know the hand is long
  // enough.
  return cardToVal(getHandList(pos, hand).at(static_cast<std::size_t>(index)));
}

int ZT_PlayerController::cardToVal(CardId card) const { return cardValue(card); }

int ZT_PlayerController::getHandTotal(int pos, int hand) { return handTotal(getHandList(pos, hand)); }

bool ZT_PlayerController::isSoft(int pos, int hand) { return handIsSoft(getHandList(pos, hand)); }

bool ZT_PlayerController::isFirstTwo(int pos, int hand) {
  return getHandList(pos == 1 || pos == 2 ? pos : 3, hand).size() == 2;
}

int& ZT_PlayerController::numSplitsOf(int pos) {
  // Returned by reference so that playerSplit can raise the counter in place. Any seat other than
  // 1 or 2, the dealer's 0 included, reads seat 3's.
  return pos == 1 ? Pos1NumSplits : pos == 2 ? Pos2NumSplits : Pos3NumSplits;
}

bool ZT_PlayerController::hasSplit(int pos) { return numSplitsOf(pos) != 0; }

bool ZT_PlayerController::canSplit(int pos, int hand) {
  const Hand& cards = getHandList(pos, hand);
  // The size test must come first, since cards[0] and cards[1] do not exist in a shorter hand.
  // Values are compared, not ranks, so a ten and a king count as a pair.
  return cards.size() == 2 && numSplitsOf(pos) < ZT_MainController::main->tableConditions.splitsAllowed &&
         ZT_ChipController::chips->canAffordDoubleOrSplit(pos, hand) &&
         cardToVal(cards[0]) == cardToVal(cards[1]);
}

bool ZT_PlayerController::canDouble(int pos, int hand) {
  const ::tableConditions& rules = ZT_MainController::main->tableConditions;
  if (getHandList(pos, hand).size() != 2) return false;
  if (numSplitsOf(pos) != 0 && !rules.DAS) return false;
  if (!ZT_ChipController::chips->canAffordDoubleOrSplit(pos, hand)) return false;
  const int total = getHandTotal(pos, hand);
  // Rule 0 allows any two cards, rule 1 totals of 9 to 11, any other only 10 and 11. A two-card
  // hand with an ace totals at least 12, so the restricted rules shut out every soft double.
  if (rules.doubleRule == 0) return true;
  if (rules.doubleRule == 1) return total >= 9 && total <= 11;
  return total == 10 || total == 11;
}

bool ZT_PlayerController::canSurrender(int pos, int hand) {
  return ZT_MainController::main->tableConditions.Surrender && getHandList(pos, hand).size() == 2 &&
         numSplitsOf(pos) == 0;
}

void ZT_PlayerController::pushCard(CardId card, int pos, int hand, int action) {
  ZT_MainController& main = *ZT_MainController::main;
  // The card has to be in its list before anything below, as the bust test, the label and the
  // callbacks all depend on the new total.
  getHandList(pos, hand).push_back(card);
  if ((pos < 1 || pos > 3) && getHandTotal(0, 0) >= 22) main.showBust(0, 0);
  updateHandTotal(pos, hand);
  const int total = getHandTotal(pos, hand);
  // Actions other than 1 and 2 stop after the label. A hit that reaches 21 ends the hand by
  // itself, and a lower total lets it act again.
  if (action == 1) {
    if (total >= 22)
      main.PosBusted(pos, hand);
    else if (total == 21)
      main.PosFinishedActing(pos, hand);
    else
      main.PosContinueActing(pos, hand);
  } else if (action == 2) {
    // A doubled hand gets this one card only, so it either busts or is finished, whatever its
    // total.
    if (total >= 22)
      main.PosBusted(pos, hand);
    else
      main.PosFinishedActing(pos, hand);
  }
}

engine::Ref<engine::Object> ZT_PlayerController::labelOf(int pos, int hand) const {
  if (pos == 0) return HT_Dealer;
  // An unknown hand yields an empty reference, which setLabel checks for and ignores.
  if (pos < 1 || pos > 3 || hand < 0 || hand > 4) return {};
  const engine::Ref<engine::Object>* labels[3][5] = {
      {&HT_Pos1Main, &HT_Pos1H1, &HT_Pos1H2, &HT_Pos1H3, &HT_Pos1H4},
      {&HT_Pos2Main, &HT_Pos2H1, &HT_Pos2H2, &HT_Pos2H3, &HT_Pos2H4},
      {&HT_Pos3Main, &HT_Pos3H1, &HT_Pos3H2, &HT_Pos3H3, &HT_Pos3H4}};
  return *labels[pos - 1][hand];
}

void ZT_PlayerController::setLabel(const engine::Ref<engine::Object>& label, const std::string& text,
                                   bool active, float x) {
  if (!label) return;
  label->setActive(active);
  if (auto* t = label->getInChildren<engine::Text>()) {
    t->text = text;
    // x fills both green and blue, so 1 gives white text and 0 pure red.
    t->color = {1, x, x, 1};
  }
}

void ZT_PlayerController::updateHandTotal(int pos, int hand) {
  int number = 0;
  std::string prefix;
  if (pos == 0) {
    if (DealerHand.size() < 2) {
      if (HT_Dealer) HT_Dealer->setActive(false);
      return;
    }
    // With two cards only the up card at index 1 is counted, so the label does not give away the
    // hole card. From the third card on the full total is shown.
    if (DealerHand.size() == 2) number = cardToVal(DealerHand[1]);
  }
  if (pos != 0 || DealerHand.size() > 2) {
    number = getHandTotal(pos, hand);
    if (isSoft(pos, hand)) prefix = "S";
  }
  const ZT_MenuController* menu = ZT_MenuController::menu;
  const bool showTotals = !menu || menu->ShowHandTotals;
  const float x = !showTotals || number <= 21 ? 1.0f : 0.0f;
  const std::string text = prefix + std::to_string(number);
  // Zero makes setLabel hide the label. This must follow the text and the colour, which are worked
  // out from the real total; an empty seat hand already has 0 and is hidden the same way.
  if (!showTotals) number = 0;
  setLabel(labelOf(pos, hand), text, number > 0, x);
}

// Unlike updateHandTotal, this counts the hole card even while the dealer has two cards, so it
// belongs after the reveal.
void ZT_PlayerController::updateDealerHandTotal() {
  if (!HT_Dealer) return;
  if (auto* t = HT_Dealer->getInChildren<engine::Text>())
    t->text = (isSoft(0, 0) ? "S" : "") + std::to_string(getHandTotal(0, 0));
}

void ZT_PlayerController::showAllHandTotals() {
  updateHandTotal(0, 0);
  for (int pos = 1; pos <= 3; ++pos)
    for (int hand = 0; hand <= 4; ++hand) updateHandTotal(pos, hand);
}

void ZT_PlayerController::hideAllHandTotals() {
  HT_Dealer->setActive(false);
  for (int pos = 1; pos <= 3; ++pos)
    for (int hand = 0; hand <= 4; ++hand) labelOf(pos, hand)->setActive(false);
}

void ZT_PlayerController::clearHand(int pos, int hand) {
  Hand& cards = pos == 0 ? DealerHand : getHandList(pos == 1 || pos == 2 ? pos : 3, hand);
  // The size is taken before clear(), otherwise the discard tray would be told of 0 cards.
  const int n = static_cast<int>(cards.size());
  cards.clear();
  ZT_ShoeController::shoe->updateDiscardTray(n);
  updateHandTotal(pos, hand);
}

int ZT_PlayerController::playerSplit(int pos, int hand) {
  const int seat = pos == 1 || pos == 2 ? pos : 3;
  int& splits = numSplitsOf(seat);
  // The main hand gives one card each to split hands 1 and 2 and stays empty for the rest of the
  // round. Both new hands hold a single card until they are dealt another.
  if (hand == 0) {
    Hand& main = getHandList(seat, 0);
    getHandList(seat, 1).push_back(main.at(0));
    getHandList(seat, 2).push_back(main.at(1));
    main.clear();
    ++splits;
    labelOf(seat, 0)->setActive(false);
    updateHandTotal(seat, 1);
    updateHandTotal(seat, 2);
    return 2;
  }
  if (hand < 1 || hand > 3) return 0;
  Hand& source = getHandList(seat, hand);
  // Read before the counter goes up: with one split made the new hand is 3, with two it is 4.
  const int newHand = splits == 1 ? 3 : 4;
  // Copied before erase() removes it from the source. at() throws if the hand has fewer than two
  // cards.
  const CardId second = source.at(1);
  source.erase(source.begin() + 1);
  getHandList(seat, newHand).push_back(second);
  ++splits;
  updateHandTotal(seat, hand);
  updateHandTotal(seat, newHand);
  return newHand;
}

// The cards and the running count are left alone: hands go through clearHand, which also feeds the
// discard tray, and the count carries on into the next round.
void ZT_PlayerController::endRound() {
  Pos1Playing = Pos2Playing = Pos3Playing = false;
  Pos1HasActed = Pos2HasActed = Pos3HasActed = false;
  Pos1Waiting = Pos2Waiting = Pos3Waiting = false;
  Pos1NumSplits = Pos2NumSplits = Pos3NumSplits = 0;
  Pos1SplitAces = Pos2SplitAces = Pos3SplitAces = false;
  ZT_MainController::main->PrevHand = 0;
  ZT_MainController::main->PrevPrevHand = 0;
  ZT_ChipController::chips->PlayerBetPos1 = false;
  ZT_ChipController::chips->PlayerBetPos3 = false;
}

void ZT_PlayerController::updateCount(CardId card) {
  const int v = cardToVal(card);
  // Values 7 to 9 fall through both tests and leave the count unchanged; an ace has value 11 and
  // so counts down with the tens.
  if (v >= 2 && v <= 6)
    runningCount += 1;
  else if (v >= 10)
    runningCount -= 1;
  if (ZT_MainController::main->PlayMode == PlayModeCCTraining)
    ZT_MenuController::menu->CCTrainingUpdateQuickDisplay(runningCount);
}

int ZT_PlayerController::getTrueCount() {
  const float d = ZT_ShoeController::shoe->getDecksRemaining();
  // Doubling before rounding gives steps of half a deck: 3.3 decks become 6.6, then 7, then 3.5.
  const double halfDecks = roundHalfEven(static_cast<double>(d + d));
  double decks = halfDecks * 0.5;
  // A nearly empty shoe rounds to 0 half decks, which would divide by zero.
  if (decks == 0) decks = 0.25;
  // floor rounds towards minus infinity: over 3.5 decks a count of 8 gives 2, but -8 gives -3.
  return static_cast<int>(std::floor(static_cast<double>(runningCount) / decks));
}
