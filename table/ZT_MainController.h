#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Stopwatch.h"
#include "table/TableConditions.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Insurance state of a seat.
inline constexpr int InsuranceNone = 0;
inline constexpr int InsuranceOffered = 1;
inline constexpr int InsuranceTaken = 2;
inline constexpr int InsuranceDeclined = 3;
inline constexpr int InsuranceBotTaken = 4;
inline constexpr int InsuranceBotDeclined = 5;

/// Skills of the bots that may sit at the outer seats.
inline constexpr int BotSkillPloppy = 0;
inline constexpr int BotSkillBasicStrategy = 1;
inline constexpr int BotSkillCardCounter = 2;

/// How a hand ended.
inline constexpr int ResultWin = 0;
inline constexpr int ResultLose = 1;
inline constexpr int ResultPush = 2;
inline constexpr int ResultBust = 3;
inline constexpr int ResultSurrender = 4;

/*
 * The round controller of the blackjack table: the table's rules, the player's bankroll, which
 * seat and hand act, the split return stack, the insurance and double flags, the bots at the
 * outer seats, the out-of-chips state and the play-time stopwatch. A round is a chain of steps
 * over the five table controllers; this one opens it (betting and new shoes), hands the turns
 * round, plays the dealer out, settles every hand and starts the next round. Its first frame
 * step runs before those of the chip and menu controllers, which read the play mode and the
 * screen ratio it sets.
 */
class ZT_MainController : public engine::Component {
 public:
  /// The table's round controller, set at its creation.
  static ZT_MainController* main;

  ZT_MainController() = default;

  /// Seat whose bet spot takes chips while betting (1 to 3; 0 none).
  int BetPosSelected = 0;
  /// Seat and hand acting now.
  int PosActing = 0;
  int HandActing = 0;
  /// The split return stack: the hand to go back to, and the one below it (0 empty).
  int PrevHand = 0;
  int PrevPrevHand = 0;
  /// Points at the selected bet spot or at the acting hand.
  engine::Ref<engine::Object> arrow;
  /// The player's money in dollars.
  float bankroll = 0;
  /// Its child text shows the bankroll.
  engine::Ref<engine::Object> BankrollDisplay;
  /// The betting phase is open.
  bool playerBetting = false;
  engine::Ref<engine::Object> placeABetNotification;
  /// Shown while the dealer peeks under an ace, and when the peek finds no blackjack.
  engine::Ref<engine::Object> checkBlackjackImg, noBlackjackImg;
  engine::Ref<engine::Object> shufflingDecksImg;
  /// The panel of the five action buttons.
  engine::Ref<engine::Object> actionDisplay;
  /// The insurance panel and each seat's offer inside it.
  engine::Ref<engine::Object> InsuranceDisplay;
  engine::Ref<engine::Object> Pos1Insurance, Pos2Insurance, Pos3Insurance;
  engine::Ref<engine::Object> loseImgTemplate, winImgTemplate, pushImgTemplate;
  engine::Ref<engine::Button> Pos1InsuranceYesBtn, Pos2InsuranceYesBtn, Pos3InsuranceYesBtn;
  engine::Ref<engine::Button> Pos1InsuranceNoBtn, Pos2InsuranceNoBtn, Pos3InsuranceNoBtn;
  /// InsuranceNone to InsuranceBotDeclined; all three InsuranceNone between rounds.
  int Pos1InsuranceFlag = InsuranceNone, Pos2InsuranceFlag = InsuranceNone, Pos3InsuranceFlag = InsuranceNone;
  engine::Ref<engine::Button> hitBtn, standBtn, splitBtn, doubleBtn, surrenderBtn;
  engine::Ref<engine::Object> blackjackImgTemplate, bustImgTemplate;
  ::tableConditions tableConditions;
  /// Screen width over 2560 and height over 1440, nudged by 0.05 toward 1; scales flights.
  engine::Vec3 perfectRatioVector{1, 1, 0};
  /// Each action button's picture when it can and cannot be pressed.
  std::string hitOn, hitOff, standOn, standOff, doubleOn, doubleOff, splitOn, splitOff, surrenderOn,
      surrenderOff;
  /// The hand was doubled this round (set by the double statistics; cleared when a round opens).
  bool Pos1MainHandDouble = false, Pos1Hand1Double = false, Pos1Hand2Double = false, Pos1Hand3Double = false,
       Pos1Hand4Double = false;
  bool Pos2MainHandDouble = false, Pos2Hand1Double = false, Pos2Hand2Double = false, Pos2Hand3Double = false,
       Pos2Hand4Double = false;
  bool Pos3MainHandDouble = false, Pos3Hand1Double = false, Pos3Hand2Double = false, Pos3Hand3Double = false,
       Pos3Hand4Double = false;
  bool Pos3AutoPlay = false;
  bool Pos1AutoPlay = false;
  /// The bots' net results since they sat down, in dollars.
  float Pos3AutoWinLose = 0;
  float Pos1AutoWinLose = 0;
  int Pos1BotSkill = BotSkillPloppy;
  int Pos3BotSkill = BotSkillPloppy;
  /// A bot seat's panel, where its chips come from and go to.
  engine::Ref<engine::Object> Pos1AutoPlayDisplay;
  engine::Ref<engine::Object> Pos3AutoPlayDisplay;
  /// A bot's speech box, with a child text.
  engine::Ref<engine::Object> Pos1ActionVoiceBox, Pos3ActionVoiceBox;
  /// Shown only while betting is open.
  engine::Ref<engine::Object> Pos1RemoveBotBtn, Pos3RemoveBotBtn;
  engine::Ref<engine::Text> Pos1AutoWinLoseTxt, Pos3AutoWinLoseTxt, Pos1AutoSkillTxt, Pos3AutoSkillTxt;
  /// Scene setting: the bets are confirmed by themselves 2 s after betting opens.
  bool autorun = false;
  engine::Ref<engine::Object> OutOfChipsDisplay;
  /// Normal play is halted because the bankroll fell below $5.
  bool PlayerOutOfChips = false;
  /// The bankroll was already below $5 when the table opened, and no session has started.
  bool PlayerStartedOutOfChips = false;
  /// The play-time clock of a normal-play session; none before the session starts.
  std::optional<engine::Stopwatch> stopwatch;
  /// PlayModeNormal, PlayModeCCTraining or PlayModeBSTraining, copied at the table's start.
  int PlayMode = 0;
  /// The practice's right/wrong mark now on the table.
  engine::Ref<engine::Object> correctWrongTxtArt;
  engine::Ref<engine::Object> wrongImgTemplate, correctImgTemplate;
  /// A human decision on a hand is awaited (the touch gestures are live).
  bool playerActing = false;
  /// A touch gesture is under way.
  bool gestureBeingUsed = false;
  /// Where the touch began.
  engine::Vec3 touchPosition{};
  /// Horizontal travel in pixels beyond which a swipe counts.
  float swipeResistanceX = 200;
  float swipeResistanceY = 200;
  /// A touch began inside the acting seat's touch box.
  bool gestureStarted = false;
  engine::Ref<engine::Object> gestureNotifcationBox;
  engine::Ref<engine::Object> touchControlBoxes;
  engine::Ref<engine::Object> Pos1TouchBox, Pos2TouchBox, Pos3TouchBox;
  engine::Ref<engine::Text> gestureNotificationText;

  // Round opening, betting and shoes (ZT_MainController_round.cpp).
  /// Opens the next round: a new shoe when one is due, else the out-of-chips test, the bots'
  /// bets and betting on seat 2's spot (in basic-strategy practice the deal at once).
  void playerToBet();
  /// Start of a normal-play session: shoe, charts, play-time clock, the first betting.
  engine::Routine startBetPause();
  /// Selects a seat's bet spot for the player's chips while betting is open.
  void selectBetCircle(int pos);
  /// Places the arrow over a bet spot (`bet`) or over a hand.
  void moveArrow(int pos, bool bet, int hand);
  /// Closes betting: the bets become the ones a rebet repeats, and the deal starts.
  void playerFinishedBetting();
  /// A fresh shoe with the shuffle shown for 2 s, then the round opens.
  engine::Routine startNewShoe();
  /// Returns the bets on the spots and changes the shoe (after a statistics reset).
  void clearAndStartNewShoe();
  /// Closes betting, returns every bet on a spot, then starts a new shoe.
  engine::Routine clearAndNewShoe();
  /// Confirms the bets 2 s after betting opened, if that betting is still open.
  engine::Routine pauseThenPlay();
  /// Leaves normal play for the start menu: bets still on the spots go back first.
  engine::Routine clearAllBetsBeforeQuit();
  /// Writes "$" and the bankroll into the bankroll display.
  void updateBankroll();
  /// Starts a practice table (the set-up pages hand over here): basic-strategy practice deals
  /// at once, counting practice opens its first betting on the practice bankroll.
  void SetupForTraining();
  /// Stores the practice set-up and saves: the rules in both practices, the bankroll, unit and
  /// ramp only in counting practice.
  void saveCCTrainingOptions();

  // Out of chips.
  /// Halts normal play: no betting, the play-time clock stands, the out-of-chips panel shows.
  void PlayerRanOutOfChips();
  /// Chips arrived after the table opened without them: the session starts.
  void GotChipsAfterStartedOutOfChips();
  /// Chips arrived after the bankroll ran out: the clock runs again and the round opens.
  void GotChipsAfterRunningOutOfChips();

  // Insurance, the dealer's peek and naturals (ZT_MainController_insurance.cpp).
  /// The initial deal is over: insurance, the peek, a dealer natural or the naturals follow.
  void startActions();
  /// Bots answer and place their insurance; the human seats that can cover it are offered.
  void showInsuranceDisplay();
  /// The bankroll covers half the seat's main bet.
  [[nodiscard]] bool canAffordInsurance(int pos) const;
  /// Whether the six Yes and No buttons can be pressed.
  void insuranceButtonsShow(bool show);
  /// A human seat takes insurance: half its bet flies to the insurance spot.
  void insuranceYesBtnPress(int pos);
  /// A human seat declines insurance.
  void insuranceNoBtnPress(int pos);
  /// A seat's insurance chips have landed.
  void posTookInsurance(int pos);
  /// A seat declined: the next answer, or the peek once none is open.
  void posDeniedInsurance(int pos);
  /// Counting practice: reports whether the human seats took insurance (1), declined (0) or both (2).
  void finishedInsuranceDecisions();
  /// The dealer's peek under an ace.
  engine::Routine checkBlackjack();
  /// Settles every insurance bet: paid 2 to 1 with the stake when the dealer has a natural.
  engine::Routine finishAllInsuranceWagers(bool win);
  /// Pays the players' naturals, then hands the turn on (or ends a round where all were paid).
  engine::Routine payoutBlackjacks();
  /// The dealer's natural: every playing seat pushes a natural or loses, then the next round.
  engine::Routine dealerBlackjack(bool afterInsurance);

  // Seat turns, the dealer's play-out and settlement (ZT_MainController_turns.cpp).
  /// Gives the turn to the first seat that plays and has not acted.
  void playerActions();
  /// Shows or hides the action buttons and sets which can be pressed for the acting hand.
  void actionButtonsInteractable(bool interactable);
  /// The button can be pressed iff `on`, and shows the matching picture.
  void swapButtonSprite(engine::Button& butt, const std::string& spriteOn, const std::string& spriteOff,
                        bool on);
  /// The acting hand takes a card.
  void HitBtnPress();
  /// The acting hand stands.
  void StandBtnPress();
  /// The acting hand's stake doubles and it takes one last card.
  void DoubleBtnPress();
  /// The acting hand splits in two; the new hand plays first (also a bot's split).
  void splitBtnPress();
  /// Half the stake of the acting hand comes back and the hand is given up (also a bot's).
  void surrenderBtnPress();
  /// The doubled stake, 1.25 s, then the double's card.
  engine::Routine PlayerDoubleRoutine(int pos, int hand);
  /// Clears the surrendered hand, then the seat is done.
  engine::Routine SurrenderRoutine();
  /// A hand went over 21.
  void PosBusted(int pos, int hand);
  /// A hand is over: it stood, reached 21 or was doubled.
  void PosFinishedActing(int pos, int hand);
  /// A hand below 21 may act again.
  void PosContinueActing(int pos, int hand);
  /// A split ace's hand ends 0.5 s after its one card.
  engine::Routine pauseBetweenAces(int pos, int hand);
  /// The hand's stake is lost (not in basic-strategy practice) and its cards cleared; then the
  /// next hand or seat. `actualBust` false: a wrong practice action.
  engine::Routine BustRoutine(int pos, int hand, bool actualBust);
  /// The dealer draws under H17 or S17, every standing hand is settled, the next round opens.
  engine::Routine playoutDealer();
  /// No hand waits: the dealer only turns the hole card before the next round.
  engine::Routine showDealerEndHand();
  /// Pays, returns or takes the stake and clears the hand.
  void finishPosHand(int pos, int hand, int result);
  /// Counts the result, plays its clip and shows its art over the hand (none in basic-strategy
  /// practice).
  engine::Ref<engine::Object> createResultImg(int pos, int hand, int result);
  /// Blackjack art and clip over a seat's main hand, or over the dealer's hand for pos 0.
  void showBlackjack(int pos);
  /// Bust art over a hand, or over the dealer's hand for pos 0.
  void showBust(int pos, int hand);
  /// Shows a gesture's notice and 0.5 s later takes its action (1 Hit, 2 Stand), if the
  /// decision it was made on is still open.
  engine::Routine gestureNotification(int action);

  // Bots (ZT_MainController_bots.cpp).
  /// A bot sits at the seat: seat 1 or 3 with its bot flag set.
  [[nodiscard]] bool botAt(int pos) const;
  /// Seats (or re-seats) a bot of `skill` at seat 1 (`pos` 1) or seat 3 (any other) and places
  /// its bet; the player's selection moves to seat 2 if it was on that seat.
  void addBot(int pos, int skill);
  /// The remove button of seat 1 (`num` 0) or seat 3 (any other): the bot's chips fly back to
  /// its panel and it leaves when they arrive.
  void removeBotBtnPress(int num);
  /// A leaving bot's chips are back at its panel: the seat is empty again (1, else seat 3).
  void continueRemoveBot(int pos);
  /// A bot's bet has landed on its spot: from now on its remove button can be pressed.
  void botBetLanded(int pos);
  /// Refreshes the skill and net result shown on a bot seat's panel (seats 1 and 3 only).
  void updateAutoPlayDisplay(int pos);
  /// Writes a bot's net result: "$45" in white, a loss as "-$12.5" in red.
  void autoPlayWinLose(double amnt, engine::Text& txt);
  /// The bot at `pos` takes one decision on the hand acting: 0.5 s, its word in the speech box,
  /// 0.5 s, the action, 0.5 s, the box hides.
  engine::Routine autoPlayAct(int pos);
  /// Shows a text in the bot's speech box for 1 s.
  engine::Routine showBotVoiceBox(int pos, std::string voiceboxtxt);

  // Practice set-up and feedback (ZT_MainController_practice.cpp; SetupForTraining and
  // saveCCTrainingOptions above).
  /// Marks a basic-strategy practice decision right or wrong on the table for 2 s.
  engine::Routine showCorrectWrongAction(int pos, int hand, int action);
  /// Removes the right/wrong mark now shown.
  void destroyCorrectWrongTxtArt();

  // Statistics (ZT_MainController_stats.cpp): each writer counts only in normal play, the
  // player's seats apart from the bots', and saves as it counts.
  /// A shoe begun (true) or ended by the reshuffle test.
  void updateShoeTracker(bool started);
  /// A session began (true).
  void updateSessionStats(bool start);
  /// The bets just confirmed: a round played and each seat's stake; saved with the deal.
  void updateNewBetPlacedStats();
  /// A hand doubled: its flag for the result that follows.
  void updateDoublesStats(int pos, int hand);
  /// A seat about to split: one more hand, and the seat's split depth.
  void updateHandsPlayed(int pos);
  /// A hand's result, ResultWin to ResultSurrender, with its double.
  void updateHandResultStats(int pos, int hand, int result);
  /// The dealer's natural (true) or bust, once a round.
  void updateDealerBustAndBlackjacks(bool blackjack);
  /// A seat's insurance placed.
  void updateInsuranceStats(int pos);
  /// A natural paid (true) or pushed against the dealer's.
  void updateStatsBlackjack(int pos, bool win);
  /// Whether the hand was doubled this round.
  [[nodiscard]] bool hasDoubled(int pos, int hand) const;

  void configure(const engine::Settings& settings) override;
  void awake() override;
  void start() override;
  void update() override;
  void onFocus(bool hasFocus) override;
  void onDestroy() override;
  void publishHandlers(engine::HandlerTable& table) override;
  [[nodiscard]] int stepOrder() const override { return -10; }
  std::string typeName() const override { return "ZT_MainController"; }

 private:
  [[nodiscard]] int& insuranceFlag(int pos);
  [[nodiscard]] engine::Ref<engine::Object> insuranceOffer(int pos) const;
  [[nodiscard]] bool anyInsuranceOffered() const;
  /// After an answer or a landing: the open offers can be answered again, or the peek follows.
  void nextInsuranceAnswer();
  /// Starts the peek once a round, when no offer is open and every insurance pile has landed.
  void peekWhenInsuranceSettled();
  /// Seats 1 to 3: Playing, HasActed, Waiting and SplitAces of the hand controller.
  [[nodiscard]] bool& playing(int pos) const;
  [[nodiscard]] bool& hasActed(int pos) const;
  [[nodiscard]] bool& waiting(int pos) const;
  [[nodiscard]] bool& splitAces(int pos) const;
  /// Opens a human decision on the acting hand: advice, live gestures, the buttons.
  void openHumanDecision(int pos, int hand);
  /// The action a human or bot took on the acting hand, as the buttons share it; false when a
  /// wrong action in basic-strategy practice ends the hand instead.
  bool actionTaken(int code, bool humanDecision);
  /// The seat after a bust or a surrender: the next seat, the play-out or the dealer's reveal.
  void seatDone(int pos);
  /// After a split hand 2 to 4 is over: back to the hand below it on the return stack.
  void returnToPreviousSplitHand(int pos, int hand);
  /// Art from a template under "Notifications" at a place, named when `name` is not empty.
  engine::Ref<engine::Object> showArt(const engine::Ref<engine::Object>& artTemplate,
                                      const std::string& place, const std::string& name);
  [[nodiscard]] bool buttonPressable(const engine::Ref<engine::Button>& button) const;
  void hideRemoveBotButtons();
  /// Shows the seat's remove button, pressable only once the bot's bet has landed.
  void showRemoveBotButton(int pos);
  /// Returns every bet still on a spot to its owner; true when any went back.
  bool returnBetsOnSpots();
  void gestureStep();

  /// Counts the openings of betting, so a delayed confirmation knows its own round.
  int bettingRound_ = 0;
  /// Counts human decisions, so a delayed gesture knows the decision it was made on.
  int decision_ = 0;
  /// The peek has started this round; insurance piles still flying to their spots.
  bool peekStarted_ = false;
  bool insuranceFlying_[3] = {false, false, false};
  /// The stopwatch ran when the app lost focus.
  bool stopwatchRanBeforeFocusLoss_ = false;
};
