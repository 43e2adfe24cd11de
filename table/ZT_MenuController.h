#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

/*
 * Everything around the game at the table: the table's eight settings as play reads them (the
 * dealer's speed, the insurance offer, hand totals, the discard tray's size, sound, rebet, the
 * table picture and gestures), the in-game menu with its way back to the menus, the other
 * panels, and the practice options. It publishes itself at its first frame step, after the
 * round controller's.
 */
class ZT_MenuController : public engine::Component {
 public:
  /// The table's menu controller, set at its first frame step.
  static ZT_MenuController* menu;

  /// 0 slow, 1 normal, 2 fast.
  int DealerSpeed = 0;
  int TableImage = 0;
  bool OfferInsurance = true;
  bool ShowHandTotals = true;
  bool ShowDiscardSize = true;
  bool InGameSound = true;
  bool AutoRebet = true;
  bool Gestures = false;
  /// A panel covers the table.
  bool menuOpen = false;
  /// Seats of basic-strategy practice: 1, 2, 3 seats, or 0 for a random choice.
  int BShandsToPlay = 1;
  /// The practice bankroll and bet unit.
  int StartingBankroll = 1000;
  int BettingUnit = 10;
  /// Counting practice's bets: 0 by hand, 1 a suggestion from the ramp, 2 placed by the ramp.
  int BettingRampOption = 0;
  /// The player's index plays: 0 none, 1 and 2 the Top 22 sets, 3 to 6 the Full sets.
  int indicesToUse = 0;
  /// The player's true count in practice, a whole number; the index plays drop any fraction.
  float currentTC = 0;
  /// The add-bot dialog's choices: seat 1 or 3, and a bot skill.
  int BotPosSelected = 1;
  int BotSkillSelected = 0;
  /// The menus' shared background and the in-game menu.
  engine::Ref<engine::Object> menuBG, menuDisplay;
  /// The add-bot dialog and its seat and skill buttons.
  engine::Ref<engine::Object> addBotDisplay;
  engine::Ref<engine::Button> addBot_Pos1, addBot_Pos3, addBot_SkillPloppy, addBot_SkillBS, addBot_SkillCC;
  /// Leaves the table; in the practice modes it shows `EndTrainingSprite`.
  engine::Ref<engine::Object> MainMenuButton;
  std::string EndTrainingSprite;

  /// Shows a running count on the counting-practice display.
  void CCTrainingUpdateQuickDisplay(int runningCount);
  /// Practice alerts: 0 the suggested bet, 1 the best action, 2 insurance.
  void showAlert(int alertCode);
  void hideBetRampAlert();
  /// Opens the practice rules page, from which a practice starts.
  void showTableConditionsMenu();

  /// Opens the in-game menu; in normal play the play-time clock stands while it is open.
  void menuBtnPress();
  void menuCloseBtnPress();
  /// Leaves the table: to the start menu from normal play, to the training menu from a practice.
  void mainMenuBtnPress();

  /// Opens the add-bot dialog on seat 1 (seat 3 when a bot already sits at 1) and Ploppy.
  void addBotBtnPress();
  /// Chooses seat 1 (`num` 1) or seat 3 (any other).
  void addBotPosBtnPress(int num);
  /// Chooses Ploppy (0), Basic Strat (1) or Card Counter (any other).
  void addBotSkillBtnPress(int num);
  void addBotCloseBtnPress();
  /// Closes the dialog and seats the chosen bot.
  void addBotFinishedBtnPress();

  void configure(const engine::Settings& settings) override;
  void awake() override;
  void start() override;
  void onDestroy() override;
  void publishHandlers(engine::HandlerTable& table) override;
  std::string typeName() const override { return "ZT_MenuController"; }
};
