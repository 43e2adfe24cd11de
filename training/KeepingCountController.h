#pragma once

#include <string>
#include <vector>

#include "core/cards/CardId.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "training/CardDrill.h"

/*
 * The keeping-count drill: rounds of blackjack dealt from a six-deck shoe to one to six spots and
 * a dealer, every card face up but the dealer's first, at the pace the player chose. After each
 * round the cards turn face down and the drill asks the Hi-Lo running count and, when asked for,
 * the true count. A right answer sends the cards to the discard tray and opens the next round; a
 * wrong one shows the right values and stops the drill until a reset. It owns the shoe, the
 * count, the streak, its working settings (kept in the app's state when the drill starts), the
 * cards on the table and the discard tray.
 */
class KeepingCountController : public CardDrill {
 public:
  /// The shoe, next card first.
  std::vector<CardId> deck;
  /// Hi-Lo count of every card dealt face up since the shoe was built.
  int runningCount = 0;
  /// Rounds answered right in a row since the scene opened or the last reset.
  int numCorrect = 0;
  /// 0 random, 1 to 6.
  int positionsToDeal = 4;
  /// 0 gradual, 1 "Very Slow" to 6 "Insane".
  int dealerSpeedSetting = 3;
  /// 0 to 4: 0.5, 1, 2, 3 or 4 seconds.
  int pauseBeforeFlipSetting = 2;
  bool askTC = true;
  /// 0 whole decks, 1 half decks.
  int deckRound = 0;
  /// 0 floor, 1 halves to even.
  int trueRound = 0;
  float decksRemaining = 0;
  float exactTrueCount = 0;
  int trueCount = 0;
  int correctRCBtn = 0;
  int correctTCBtn = 0;
  /// Cards added to the tray since it was last emptied.
  int cardsInDiscard = 0;

  // Scene objects.
  /// Spots 1 to 6 at entries 0 to 5, the dealer at entry 6.
  std::vector<engine::Ref<engine::Object>> positions;
  std::vector<engine::Ref<engine::Button>> countBtns, trueCountBtns;
  engine::Ref<engine::Object> settingsDisplay, TCSettings, helpDisplay, shuffleDisplay, menuBG;
  engine::Ref<engine::Object> RCDisplay, TCDisplay, RCIncorrectDisplay, TCIncorrectDisplay, arrowImg, dealBtn;
  engine::Ref<engine::Button> resetBtn;
  engine::Ref<engine::Object> settingsBackBtn;
  engine::Ref<engine::Button> speedLeftBtn, speedRightBtn, handsLeftBtn, handsRightBtn, pauseLeftBtn,
      pauseRightBtn;
  engine::Ref<engine::Button> TCYesBtn, TCNoBtn, DRFullBtn, DRHalfBtn, TCFloorBtn, TCRoundBtn;
  engine::Ref<engine::Image> soundBtn;
  engine::Ref<engine::Text> speedResultTxt, handsResultTxt, correctResultTxt, previousCountResultTxt;
  engine::Ref<engine::Text> settings_speedResultTxt, settings_handsResultTxt, settings_pauseResultTxt;
  engine::Ref<engine::Text> DRResultTxt, TCRoundResultTxt;
  engine::Ref<engine::Text> RCResultTxt, TCResultTxt, TC_DRResultTxt, TC_RCResultTxt, TC_ExactTCResultTxt;
  engine::Ref<engine::Object> cardTemplate, discardTrayCardImg, discardTrayWhiteSquare, discardTrayLine;
  engine::Ref<engine::Text> discardAmntTxt;

  // Buttons.
  void dealBtnPress();
  void resetBtnPress();
  /// An answer to the running-count question (0 to 6) or the true-count question (0 to 4).
  void RCBtnPress(int num);
  void TCBtnPress(int num);
  /// One setting on the settings panel: 0/1 speed down/up, 2/3 hands, 4/5 pause, 6/7 true count
  /// asked or not, 8/9 whole or half decks, 10/11 floor or halves to even.
  void settingsBtnPress(int num);
  /// Closes the settings panel and keeps the settings.
  void startBtnPress();
  /// Opens the settings again over a new shoe (the scene reloads).
  void settingsBtnPress();
  void backBtnPress();
  void helpBtnPress();
  void helpCloseBtnPress();
  void soundBtnPress();

  // The drill.
  void createDecks();
  void updateInfoDisplay();
  void setSettingsDisplay();
  engine::Routine startDeal();
  /// Deals the next card to spot `pos` (7 the dealer) as its first or second card.
  void deal(int pos, int cardPlace);
  void showRCDisplay();
  void showTCDisplay();
  void getTrueCount();
  /// "+3", "0", "-2".
  [[nodiscard]] static std::string countToString(int count);
  engine::Routine pauseBeforeEnableDeal();
  engine::Routine shuffleDecks();
  engine::Routine reset();
  /// The spots dealt this round, from 1 up (random hands are drawn here).
  [[nodiscard]] std::vector<int> spotsToDeal() const;
  /// Seconds between two dealt cards, and the seconds the dealt cards stay face up.
  [[nodiscard]] float pauseBetweenDeal() const;
  [[nodiscard]] float pauseBeforeFlip() const;

  // The cards on the table and the tray.
  /// Where card `cardPlace` (1 or 2) of spot `pos` lands.
  [[nodiscard]] engine::Vec3 landingPoint(int pos, int cardPlace) const;
  /// Creates a card at the shoe and flies it to `endPos`, turning it face up on the way unless
  /// it is the dealer's first card.
  engine::Routine deal(engine::Vec3 endPos, CardId cardIndex, bool dealerdown);
  engine::Routine Flip(engine::Ref<engine::Object> card, int cardIndex, bool faceUp, bool moving,
                       bool bigcard);
  void flipAllCards(bool faceup);
  /// Sends every card on the table to the tray; with `resetAfter` they are not counted into it.
  void clearCardsOnTable(bool resetAfter);
  engine::Routine moveCardsToDiscard(std::vector<engine::Ref<engine::Object>> cardsOnTable, bool resetAfter);
  void updateDiscardTray(int totalDiscards);
  engine::Routine growDiscardTray(int amnt);
  void resetDiscardTray();
  /// The tray's label for `cards` discarded cards, in quarter decks.
  [[nodiscard]] static std::string discardLabel(int cards);

  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  void start() override;
  std::string typeName() const override { return "KeepingCountController"; }

 private:
  /// Screen width over the reference width: the drill's cards move and land by it.
  [[nodiscard]] static float screenFactor();
  engine::Vec3 trayCardStartPosition_{};
  /// Moves on at each reset; a round's questions remember the value they were asked under.
  int resetGeneration_ = 0;
  int questionGeneration_ = 0;
};
