/*
 * Builds and shuffles the shoe, places the cut card, deals the cards and keeps the discard tray's
 * look and size label. startDeal picks the seats by stake or by practice option, and both ways end
 * in one timed deal that hands over to the main controller once the last card has landed. Each
 * card comes from deckPop, which also notes it in the tray list so that a dry shoe can deal from
 * cards already cleared. createDecks must run before a deal, as it sets the cut position and
 * resets the running count.
 */
#include "table/ZT_ShoeController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/AppController.h"
#include "core/SavedCounts.h"
#include "core/cards/NumberText.h"
#include "core/cards/RoundHalfEven.h"
#include "core/cards/ShuffleList.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "table/PlayStatistics.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"

ZT_ShoeController* ZT_ShoeController::shoe = nullptr;

void ZT_ShoeController::configure(const engine::Settings& settings) {
  // A missing key leaves its value as it was. The sprite names are the prefix followed by 0 to 51.
  if (auto it = settings.find("cardSprites"); it != settings.end()) {
    cardSprites.clear();
    for (int i = 0; i < 52; ++i) cardSprites.push_back(it->second + std::to_string(i));
  }
  if (auto it = settings.find("cardBack"); it != settings.end()) cardBack = it->second;
  if (auto it = settings.find("cutCardSprite"); it != settings.end()) cutCardSprite = it->second;
  // A curve that can't be parsed is ignored and the earlier one stays.
  if (auto it = settings.find("scaleCurve"); it != settings.end())
    if (auto curve = engine::AnimationCurve::parse(it->second)) scaleCurve = *curve;
}

void ZT_ShoeController::awake() {
  shoe = this;
  deck.clear();
  if (cardSprites.size() != 52) engine::reportMissing("setting 'cardSprites' of ZT_ShoeController");
  if (scaleCurve.keys().empty()) engine::reportMissing("setting 'scaleCurve' of ZT_ShoeController");
  cardTemplate = engine::requireTemplate("cardTemplate");
  discardTrayCard = engine::require("DiscardTrayCardImg");
  discardTrayWhiteSquare = engine::require("discardTrayWhiteSquare");
  discardTrayLine = engine::require("discardTrayLine");
  ShoeSizeTxt = engine::require<engine::Text>("ShoeSizeTxt");
  ShoePenTxt = engine::require<engine::Text>("ShoePenTxt");
  DiscardTraySizeBox = engine::require("DiscardTraySizeBox");
  discardAmountTxt_ = engine::require<engine::Text>("DiscardAmntTxt");
  DiscardTray_6DeckTop = engine::require("DiscardTray_6DeckTop");
  DiscardTray_6DeckBottom = engine::require("DiscardTray_6DeckBottom");
  DiscardTray_8DeckTop = engine::require("DiscardTray_8DeckTop");
  DiscardTray_8DeckBottom = engine::require("DiscardTray_8DeckBottom");
  DiscardTray_DDTop = engine::require("DiscardTray_DDTop");
  DiscardTray_DDBottom = engine::require("DiscardTray_DDBottom");
}

void ZT_ShoeController::start() {
  // Taken before any discard moves the tray card, because resetDiscardTray returns it to this
  // spot.
  discardCardOriginalPos = discardTrayCard->position();
  cardsInDiscardTray.clear();
}

void ZT_ShoeController::onDestroy() {
  // Another shoe may have taken the pointer in its awake; this one must not clear it then.
  if (shoe == this) shoe = nullptr;
}

void ZT_ShoeController::createDecks(int numDecks) {
  deck.clear();
  // Deck counts between the four supported sizes go up to the next one: 3 gives 4, 5 gives 6.
  const int decks = numDecks > 6 ? 8 : numDecks > 4 ? 6 : numDecks > 2 ? 4 : 2;
  // The hundreds hold the deck number, so card 5 of the third deck is 205 and no two cards in the
  // shoe share an id. onTable relies on this to tell equal cards of different decks apart.
  for (int d = 0; d < decks; ++d)
    for (int i = 0; i < 52; ++i) deck.push_back(d * 100 + i);
  shuffleList(deck, [](int n) { return engine::random::range(0, n); });

  const ::tableConditions& rules = ZT_MainController::main->tableConditions;
  currentPenetration = engine::random::range(rules.penetrationMin, rules.penetrationMax - 0.01f);
  const float b = static_cast<float>(numDecks * 52);
  // The number of cards meant to stay undealt. With 6 decks and a penetration of 0.75 it is 312 -
  // 234 = 78.
  cardsLeftBeforeShuffle = static_cast<int>(std::floor(b - currentPenetration * b));
  // In that example the cut card goes to index 233. Once it is drawn 79 cards remain, and the card
  // dealt in its place brings the shoe to 78, where shouldReshuffle turns true.
  deck.insert(deck.begin() + (numDecks * 52 - cardsLeftBeforeShuffle - 1), CutCardId);

  cardsInDiscard = 0;
  // Adding zero grows nothing but rewrites the size label, so cardsInDiscard has to be zeroed
  // first.
  updateDiscardTray(0);
  ShoeSizeTxt->text = std::to_string(numDecks) + " Decks";
  const float dealtDecks = currentPenetration * b / 52.0f;
  ShoePenTxt->text = "Pen:\n" + floatText(roundHalfEven(dealtDecks, 1)) + "/" + std::to_string(numDecks) +
                     " (" + floatText(roundHalfEven(currentPenetration * 100.0f)) + "%)";
  cardsInDiscardTray.clear();
  shoeOutOfCards = false;
  if (ZT_MainController::main->PlayMode == PlayModeCCTraining)
    ZT_MenuController::menu->CCTrainingUpdateQuickDisplay(0);
  ZT_PlayerController::player->runningCount = 0;
}

// Only reports that the limit is reached; cards can still be dealt after that, so a round under
// way can finish.
bool ZT_ShoeController::shouldReshuffle() const {
  return static_cast<int>(deck.size()) <= cardsLeftBeforeShuffle;
}

// Looks through the cards in flight as well as the hands, because a dealt card joins its hand only
// when its flight ends.
bool ZT_ShoeController::onTable(CardId card) const {
  if (std::find(flyingCards_.begin(), flyingCards_.end(), card) != flyingCards_.end()) return true;
  ZT_PlayerController& player = *ZT_PlayerController::player;
  auto holds = [card](const ZT_PlayerController::Hand& hand) {
    return std::find(hand.begin(), hand.end(), card) != hand.end();
  };
  if (holds(player.DealerHand)) return true;
  for (int pos = 1; pos <= 3; ++pos)
    for (int hand = 0; hand <= 4; ++hand)
      if (holds(player.getHandList(pos, hand))) return true;
  return false;
}

// Returns the next card, or -1 for the cut card, which never enters the tray list. An ordinary
// card is listed as soon as it is drawn, so the list also holds cards still on the table.
int ZT_ShoeController::deckPop() {
  if (!deck.empty()) {
    const int card = deck.front();
    deck.erase(deck.begin());
    if (card == CutCardId) return -1;
    cardsInDiscardTray.push_back(card);
    return card;
  }
  // Done once when the shoe runs dry: the tray is shown empty, since its cards are now the ones
  // being dealt. createDecks clears the flag.
  if (!shoeOutOfCards) {
    shoeOutOfCards = true;
    cardsInDiscard = 0;
    updateDiscardTray(0);
    resetDiscardTray();
  }
  // A dry shoe deals again only cards already cleared to the tray: one still in a hand or on
  // its way to one would be on the table twice and counted twice.
  std::vector<std::size_t> cleared;
  for (std::size_t i = 0; i < cardsInDiscardTray.size(); ++i)
    if (!onTable(cardsInDiscardTray[i])) cleared.push_back(i);
  // Reached when every listed card is still in a hand or in flight, so nothing is left to deal.
  if (cleared.empty()) throw std::logic_error("the shoe and the discard tray are both empty");
  const std::size_t k =
      cleared[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(cleared.size())))];
  const int card = cardsInDiscardTray[k];
  cardsInDiscardTray.erase(cardsInDiscardTray.begin() + static_cast<std::ptrdiff_t>(k));
  return card;
}

float ZT_ShoeController::getDecksRemaining() const { return static_cast<float>(deck.size()) / 52.0f; }

// Returns true when the cut card came out. The real card then follows two seconds later through
// showCutCard, and the caller must wait that long to keep the dealing order.
bool ZT_ShoeController::deal(int pos, int hand, int action) {
  const int card = deckPop();
  if (card == -1) {
    (void)showCutCard(pos, hand, action);
    return true;
  }
  // The hole card is the dealer's first card of the round; it is counted when it is turned.
  if (pos != 0 || cardsDealtTo(0, 0) != 0) ZT_PlayerController::player->updateCount(card);
  (void)dealCard(card, pos, hand, action);
  return false;
}

// Shows the cut card, then deals again to the same hand. The shoe holds one cut card, so the
// second draw brings a real card.
engine::Routine ZT_ShoeController::showCutCard(int pos, int hand, int action) {
  (void)dealCard(-1, -1, -1, -1);
  co_await engine::seconds(2);
  deal(pos, hand, action);
}

void ZT_ShoeController::startDeal() {
  if (ZT_MainController::main->PlayMode == PlayModeBSTraining)
    (void)dealRoundForBSPlayMode();
  else
    (void)dealRound();
}

namespace {
float seatStake(int pos) {
  const ZT_ChipController& chips = *ZT_ChipController::chips;
  return pos == 1 ? chips.Pos1ChipTotal : pos == 2 ? chips.Pos2ChipTotal : chips.Pos3ChipTotal;
}

}  // namespace

engine::Routine ZT_ShoeController::dealRound() {
  const ZT_MainController& main = *ZT_MainController::main;
  if (PlayModeStats* stats = normalPlayStats()) {
    const bool humanOuterBet =
        (seatStake(1) > 0 && !main.Pos1AutoPlay) || (seatStake(3) > 0 && !main.Pos3AutoPlay);
    // The round counts as sat out when neither the middle seat nor an outer seat played by a human
    // has a stake; bets of bots don't matter.
    if (seatStake(2) <= 0 && !humanOuterBet) countUp(stats->totalRoundsSatOut);
  }
  return dealInitialRound([](int pos) { return seatStake(pos) > 0; }, true);
}

engine::Routine ZT_ShoeController::dealRoundForBSPlayMode() {
  bool seats[3] = {false, false, false};
  const int choice = ZT_MenuController::menu->BShandsToPlay;
  if (choice == 1) {
    seats[1] = true;
  } else if (choice == 2) {
    seats[0] = seats[1] = true;
  } else if (choice == 3) {
    seats[0] = seats[1] = seats[2] = true;
  } else {
    // Any other option tosses a coin for each seat. All three fail one time in eight, and then one
    // seat is picked so that the round has a hand to play.
    for (bool& seat : seats) seat = engine::random::range(0, 2) == 1;
    if (!seats[0] && !seats[1] && !seats[2]) seats[engine::random::range(0, 3)] = true;
  }
  ZT_PlayerController& player = *ZT_PlayerController::player;
  player.Pos1Playing = seats[0];
  player.Pos2Playing = seats[1];
  player.Pos3Playing = seats[2];
  // The seats are captured by copy because the deal runs on long after this method and its local
  // array are gone.
  return dealInitialRound([seats](int pos) { return seats[pos - 1]; }, false);
}

// The seat test is taken by value so that it lives in the coroutine's frame across the waits; a
// reference to the caller's temporary would dangle. At speed 1 with one seat the pauses add up to
// 0.5 + 0.5 + 0.5 + 1.0 = 2.5 s, plus 2 s if the cut card appears.
engine::Routine ZT_ShoeController::dealInitialRound(std::function<bool(int)> seatDealt, bool normalDeal) {
  const int speed = ZT_MenuController::menu->DealerSpeed;
  const float dealPauseTime = speed == 0 ? 0.8f : speed == 1 ? 0.5f : 0.4f;
  for (int pass = 0; pass < 2; ++pass) {
    for (int pos = 1; pos <= 3; ++pos) {
      if (!seatDealt(pos)) continue;
      // First pass only, or each hand would be counted twice.
      if (pass == 0 && normalDeal) initialHandPlayed(pos);
      if (deal(pos, 0, 0)) co_await engine::seconds(2);
      co_await engine::seconds(dealPauseTime);
    }
    if (deal(0, 0, 0)) co_await engine::seconds(2);
    co_await engine::seconds(pass == 0 ? dealPauseTime : 1.0f);
  }
  // The round goes on only once every card of the deal has joined its hand.
  while (cardsInFlight() > 0) co_await engine::nextFixedStep();
  if (normalDeal) AppController::app->saveStats();
  ZT_MainController::main->startActions();
}

void ZT_ShoeController::initialHandPlayed(int pos) {
  PlayModeStats* stats = normalPlayStats();
  if (!stats) return;
  // A bot's hand goes into that bot's own figures and must not reach the player's totals below.
  if (const auto bot = botFiguresAt(*stats, pos)) {
    countUp(bot->handsPlayed);
    return;
  }
  countUp(stats->totalInitialHandsPlayed);
  countUp(stats->totalHandsPlayed);
}

void ZT_ShoeController::updateDiscardTray(int totalDiscards) {
  cardsInDiscard += totalDiscards;
  (void)growDiscardTray(totalDiscards);
  const ZT_MenuController* menu = ZT_MenuController::menu;
  if (!menu || menu->ShowDiscardSize) writeDiscardSizeLabel();
}

void ZT_ShoeController::writeDiscardSizeLabel() {
  // Rounds to the nearest quarter deck: 70 cards are 5.38 quarters, so 5, giving 1.25 and the text
  // "1 1/4". Quarters are exact in binary, which is why the comparisons below can use ==.
  const float q = roundHalfEven(static_cast<float>(cardsInDiscard) / 52.0f * 4.0f) * 0.25f;
  const float whole = std::floor(q);
  const float frac = q - whole;
  std::string head = whole > 0 ? std::to_string(static_cast<int>(whole)) : "";
  if (frac == 0.25f)
    head += " 1/4";
  else if (frac == 0.5f)
    head += " 1/2";
  else if (frac == 0.75f)
    head += " 3/4";
  // Six cards round to zero quarters; the head is then empty and the unit brings its own 0.
  const std::string unit = q > 0 && q <= 1 ? " Deck" : q == 0 ? "0 Decks" : " Decks";
  discardAmountTxt_->text = head + " " + unit;
}

// Raises the pile one card at a time, at least 0.1 s apart, so ten cards take a second or more.
// Each step adds to the current values, so runs that overlap add up instead of overwriting each
// other.
engine::Routine ZT_ShoeController::growDiscardTray(int amnt) {
  for (int i = 0; i < amnt; ++i) {
    engine::Vec3 p = discardTrayCard->localPosition;
    discardTrayCard->localPosition = {p.x, p.y + 0.21f, 0};
    engine::Vec3& square = discardTrayWhiteSquare->localScale;
    square = {square.x, square.y + 0.21f, 0};
    engine::Vec3& line = discardTrayLine->localScale;
    line = {line.x, line.y + 0.1875f, 0};
    co_await engine::nextFixedStep();
    co_await engine::seconds(0.1);
  }
}

void ZT_ShoeController::growTray() { (void)growDiscardTray(103); }

void ZT_ShoeController::resetDiscardTray() {
  discardTrayCard->setPosition(discardCardOriginalPos);
  discardTrayWhiteSquare->localScale = {1, 1, 0};
  discardTrayLine->localScale = {1, 1, 0};
}

void ZT_ShoeController::SetUpDiscardTray() {
  const int size = ZT_MainController::main->tableConditions.shoeSize;
  // The six-deck tray is taken to be the one showing at the start, so this size needs no change.
  // Two decks have their own tray and the other sizes share the eight-deck one.
  if (size == 6) return;
  DiscardTray_6DeckTop->setActive(false);
  DiscardTray_6DeckBottom->setActive(false);
  engine::Object& top = size == 2 ? *DiscardTray_DDTop : *DiscardTray_8DeckTop;
  engine::Object& bottom = size == 2 ? *DiscardTray_DDBottom : *DiscardTray_8DeckBottom;
  top.setActive(true);
  bottom.setActive(true);
}

void ZT_ShoeController::showHideDiscardTraySize(bool show) {
  DiscardTraySizeBox->setActive(show);
  // updateDiscardTray skips the label while the option is off, so the text may be out of date when
  // the box appears again.
  if (show) writeDiscardSizeLabel();
}
