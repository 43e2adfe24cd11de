#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "table/TableConditions.h"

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
 * seat and hand act, the split return stack and the bots at the outer seats. A round is a chain
 * of steps over the five table controllers; this one opens it, hands the turns round and ends it.
 * Its first frame step runs before those of the chip and menu controllers, which read the play
 * mode and the screen ratio it sets.
 */
class ZT_MainController : public engine::Component {
 public:
  /// The table's round controller, set at its creation.
  static ZT_MainController* main;

  /// Seat whose bet spot takes chips while betting (1 to 3; 0 none).
  int BetPosSelected = 0;
  /// Seat and hand acting now.
  int PosActing = 0;
  int HandActing = 0;
  /// The split return stack: the hand to go back to, and the one below it (0 empty).
  int PrevHand = 0;
  int PrevPrevHand = 0;
  /// The player's money in dollars.
  float bankroll = 0;
  /// Its child text shows the bankroll.
  engine::Ref<engine::Object> BankrollDisplay;
  /// The betting phase is open.
  bool playerBetting = false;
  ::tableConditions tableConditions;
  /// Screen width over 2560 and height over 1440, nudged by 0.05 toward 1; scales flights.
  engine::Vec3 perfectRatioVector{1, 1, 0};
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
  /// PlayModeNormal, PlayModeCCTraining or PlayModeBSTraining, copied at the table's start.
  int PlayMode = 0;

  /// Writes "$" and the bankroll into the bankroll display.
  void updateBankroll();
  /// Closes betting: the bets become the ones a rebet repeats, and the deal starts.
  void playerFinishedBetting();
  /// The initial deal is over: insurance, the peek, naturals or the first turn follow.
  void startActions();
  /// A hand went over 21.
  void PosBusted(int pos, int hand);
  /// A hand is over: it stood, reached 21 or was doubled.
  void PosFinishedActing(int pos, int hand);
  /// A hand below 21 may act again.
  void PosContinueActing(int pos, int hand);
  /// Bust art over a hand, or over the dealer's hand for pos 0.
  void showBust(int pos, int hand);
  /// A seat's insurance chips have landed.
  void posTookInsurance(int pos);
  /// Refreshes the skill and net result shown on a bot seat's panel.
  void updateAutoPlayDisplay(int pos);
  /// A leaving bot's chips are back at its panel: the seat is empty again (1, else seat 3).
  void continueRemoveBot(int pos);

  void awake() override;
  void start() override;
  void onDestroy() override;
  [[nodiscard]] int stepOrder() const override { return -10; }
  std::string typeName() const override { return "ZT_MainController"; }
};
