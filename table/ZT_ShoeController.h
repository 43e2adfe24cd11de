#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/cards/CardId.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

/*
 * The shoe and everything a card does at the table: building and shuffling the shoe with its
 * cut card and penetration, giving each card to its hand (counting it as it is dealt), the
 * initial deal of a round, and the card objects that fly from the shoe, turn face up, move
 * apart on a split and fly to the discard tray, whose growing stack and size label it keeps.
 */
class ZT_ShoeController : public engine::Component {
 public:
  /// The table's shoe, set at its creation.
  static ZT_ShoeController* shoe;

  /// The shoe in dealing order, index 0 next; holds CutCardId once until the cut card is out.
  std::vector<int> deck;
  /// Cards counted into the discard tray since the shoe was built.
  int cardsInDiscard = 0;
  engine::Ref<engine::Object> cardTemplate;
  /// The 52 card faces by sprite index, the back and the cut card (picture names).
  std::vector<std::string> cardSprites;
  std::string cardBack;
  std::string cutCardSprite;
  /// Width of a turning card over time, sampled on [0, 0.75].
  engine::AnimationCurve scaleCurve;
  /// Fraction of the shoe dealt before the cut card.
  float currentPenetration = 0;
  /// The shoe is due for a new one once it holds this many entries or fewer.
  int cardsLeftBeforeShuffle = 0;
  /// The card on top of the tray's stack, its stack and its edge line.
  engine::Ref<engine::Object> discardTrayCard;
  engine::Ref<engine::Object> discardTrayWhiteSquare;
  engine::Ref<engine::Object> discardTrayLine;
  engine::Ref<engine::Text> ShoeSizeTxt;
  engine::Ref<engine::Text> ShoePenTxt;
  engine::Vec3 discardCardOriginalPos{};
  engine::Ref<engine::Object> DiscardTraySizeBox;
  engine::Ref<engine::Object> DiscardTray_6DeckTop, DiscardTray_6DeckBottom;
  engine::Ref<engine::Object> DiscardTray_8DeckTop, DiscardTray_8DeckBottom;
  engine::Ref<engine::Object> DiscardTray_DDTop, DiscardTray_DDBottom;
  /// The shoe ran dry and cards come from the cards already cleared to the tray.
  bool shoeOutOfCards = false;
  /// Every card taken from the shoe since it was built, less those the dry shoe dealt again.
  std::vector<int> cardsInDiscardTray;

  // The shoe.
  /// A fresh shuffled shoe of `numDecks` (2, 6 or 8) with its cut card; counters, texts and the
  /// running count start again.
  void createDecks(int numDecks);
  /// True once the shoe holds the cut point's number of entries or fewer.
  [[nodiscard]] bool shouldReshuffle() const;
  /// The next card, or -1 for the cut card.
  int deckPop();
  /// Entries of the shoe over 52; the cut card counts while it is inside.
  [[nodiscard]] float getDecksRemaining() const;
  /// Gives one card to (pos, hand) and starts its flight; true when the cut card came out
  /// instead, the card then following 2 s later.
  bool deal(int pos, int hand, int action);
  engine::Routine showCutCard(int pos, int hand, int action);
  /// Starts the initial deal of a round in the table's mode.
  void startDeal();
  engine::Routine dealRound();
  engine::Routine dealRoundForBSPlayMode();
  /// Counts a seat's initial hand in the statistics (normal play only).
  void initialHandPlayed(int pos);

  // The discard tray.
  /// Counts cleared cards into the tray, grows its picture and writes its size label.
  void updateDiscardTray(int totalDiscards);
  engine::Routine growDiscardTray(int amnt);
  void growTray();
  /// Empties the tray's picture; the counter stays.
  void resetDiscardTray();
  /// Shows the tray picture for the table's shoe size.
  void SetUpDiscardTray();
  void showHideDiscardTraySize(bool show);

  // Card objects.
  /// Creates a dealt card at the shoe and flies it to its hand (the cut card to its place);
  /// the card joins its hand when it arrives.
  engine::Routine dealCard(int cardIndex, int pos, int hand, int action);
  /// Turns a card by the width curve, changing its picture half-way.
  engine::Routine Flip(engine::Ref<engine::Object> card, int cardIndex, bool faceUp, bool moving);
  /// Turns the hole card face up and counts it.
  void flipDealerHoleCard();
  /// Sends a hand's card objects to the discard tray.
  void clearCards(int pos, int hand);
  engine::Routine moveCards(std::vector<engine::Ref<engine::Object>> cardObjects, engine::Vec3 endPos);
  /// Moves the cards of a split to their new hands and deals the new hand its second card.
  engine::Routine splitCards(int pos, int hand);
  engine::Routine moveCard(engine::Ref<engine::Object> card, engine::Vec3 endPos, engine::Vec3 endScale);

  /// Cards dealt to a hand this round, landed or still flying to it.
  [[nodiscard]] int cardsDealtTo(int pos, int hand);
  /// Cards of the round still flying to their hands.
  [[nodiscard]] int cardsInFlight() const;

  void configure(const engine::Settings& settings) override;
  void awake() override;
  void start() override;
  void onDestroy() override;
  std::string typeName() const override { return "ZT_ShoeController"; }

 private:
  using HandKey = std::pair<int, int>;
  [[nodiscard]] static HandKey keyOf(int pos, int hand);
  engine::Routine dealInitialRound(std::function<bool(int)> seatDealt, bool normalDeal);
  void writeDiscardSizeLabel();
  [[nodiscard]] bool onTable(CardId card) const;

  engine::Ref<engine::Text> discardAmountTxt_;
  std::map<HandKey, int> inFlight_;
  std::vector<CardId> flyingCards_;
};
