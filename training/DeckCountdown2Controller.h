#pragma once

#include <string>
#include <vector>

#include "core/cards/CardId.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Stopwatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "training/CardDrill.h"

/*
 * The deck-countdown drill: one to eight decks shuffled and thrown face up onto the table, one or
 * two cards at a time, on a timer (auto) or a press of Next (manual), while a stopwatch times the
 * run. The last card comes face down and the player says whether it is low, neutral or high; it
 * is then turned over and the answer scored. It owns the settings screen, the shoe, the runs and
 * their stops, the thrown cards' flights and the drill's own sound switch; nothing is saved.
 */
class DeckCountdown2Controller : public CardDrill {
 public:
  // Settings, kept while the scene is open.
  /// 1 auto, 2 manual.
  int Mode = 1;
  int Decks = 1;
  /// 1 "Very Slow" to 6 "Insane".
  int Speed = 3;
  /// 1 or 2 cards per throw; 0 one or two at random, drawn per throw.
  int NumCardsToThrow = 1;

  // Run state.
  /// The shoe, next card first; the card left at the end is the last card.
  std::vector<CardId> deck;
  /// Cards taken from the shoe this run (in auto runs the face-down card counts too).
  int cardsRemoved = 0;
  engine::Stopwatch timer;
  /// While set, the stopwatch text follows the stopwatch.
  bool runningTimer = false;
  /// A stop has been asked for and not yet carried out.
  bool StopAuto = false;
  bool waitingBeforeThrow = false;
  /// Seconds a face-up card is held before it starts to fade is three quarters of this.
  float speedTime = 1.5f;
  engine::Ref<engine::Object> lastCardObject;
  bool alreadyStarted = false;

  // Scene objects.
  engine::Ref<engine::Object> settingsDisplay, menuBG, speedSettings;
  engine::Ref<engine::Button> AutoBtn, ManualBtn, OneCardBtn, TwoCardBtn, RandomCardBtn;
  engine::Ref<engine::Button> DecksLeftBtn, DecksRightBtn, SpeedLeftBtn, SpeedRightBtn;
  engine::Ref<engine::Text> DecksSettingResultTxt, SpeedSettingResultTxt;
  engine::Ref<engine::Button> settingsStartBtn;
  engine::Ref<engine::Object> backCloseBtn;
  engine::Ref<engine::Object> autoDisplay;
  engine::Ref<engine::Text> cardsOutTxt, decksResultTxt, speedResultTxt;
  engine::Ref<engine::Object> manualDisplay;
  engine::Ref<engine::Text> manualCardsOutResultTxt, manualDecksResultTxt;
  engine::Ref<engine::Button> nextBtn;
  engine::Ref<engine::Text> timerResultTxt;
  engine::Ref<engine::Object> countDownDisplay;
  engine::Ref<engine::Text> countDownTxt;
  engine::Ref<engine::Object> lastCardDisplay, correctImg, wrongImg, resetDisplay;
  engine::Ref<engine::Button> SettingsBtn, ResetBtn;
  engine::Ref<engine::Image> soundBtn;
  engine::Ref<engine::Object> cardTemplate;

  // Buttons.
  /// An option of the settings screen: 0 auto, 1 manual, 2/3 decks down/up, 4/5 speed
  /// down/up, 6 one card, 7 two cards, 8 random.
  void SettingsBtnPress(int num);
  /// Closes the settings screen and sets up a run.
  void settingsDoneBtnPress();
  /// Stops the run and opens the settings screen.
  void settingsBtnPress();
  /// Stops the run and starts a new shuffle with the same settings.
  void ResetBtnPress();
  /// One manual throw.
  void nextCardBtnPress();
  /// The player's class of the last card: 0 low, 1 neutral, 2 high.
  void lastCardBtnPress(int num);
  void soundBtnPress();
  /// Back to the training menu's card-counting page.
  void backBtnPress();

  // The run.
  void showSettings();
  /// A new shoe and a new run in the current mode.
  void SetUp();
  /// Fills the shoe with every card of `Decks` decks and shuffles it.
  void createDecks();
  /// 3-2-1, then throws at the speed's interval, the face-down last card and the question.
  engine::Routine startAutoRound();
  /// The end of a manual run: the stopwatch stops and the question follows.
  engine::Routine manualThrowLast();
  engine::Routine stoppingAuto(bool settings);
  engine::Routine resetManual();
  void resetAuto();
  void stopAutoForSettings();
  /// Settings and Reset pressable or not.
  void enableButtons(bool enable);
  [[nodiscard]] std::string speedToString() const;
  /// Seconds from one throw's start to the next at the current settings.
  [[nodiscard]] float throwInterval() const;
  /// The time base handed to face-up cards at the current speed.
  [[nodiscard]] float speedTimeOfSpeed() const;
  [[nodiscard]] static int getCardVal(CardId card);
  /// 0 low (2 to 6), 1 neutral (7 to 9), 2 high (tens and aces).
  [[nodiscard]] static int cardToLastCardVal(CardId card);

  // The cards.
  /// An auto throw: a pair, the face-down last card, or one face-up card.
  engine::Routine throwCard(bool twoCards, bool throwBlank);
  /// A manual throw: a pair, the face-down last card, or one face-up card.
  engine::Routine manualThrowCard(bool twoCards, bool throwLast);
  /// Turns the last card over to show `card`, then scores the answer.
  engine::Routine flipLastCard(CardId card, bool win);
  /// Destroys every thrown card, face up or face down.
  static void sweepTable();

  /// Changes whenever a run is cleared, so the routines of a stopped run know to end.
  [[nodiscard]] int runId() const { return runId_; }

  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  void start() override;
  void update() override;
  std::string typeName() const override { return "DeckCountdown2Controller"; }

 private:
  struct Throw;
  void clearRun();
  void setDecksResultTxt();
  void setSpeedResultTxt();
  /// The cards of a throw, created under the table with their targets drawn.
  Throw makeThrow(bool twoCards, bool faceDown, const std::vector<CardId>& cards);
  /// One flight step of a throw; false once every card has landed.
  static bool flyStep(Throw& t, float factor);
  std::vector<CardId> takeCards(int count);
  [[nodiscard]] bool stopped(int run) const { return StopAuto || run != runId_; }

  int runId_ = 0;
};
