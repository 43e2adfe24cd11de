#pragma once

#include <string>

#include "engine/Component.h"

/*
 * Everything around the game at the table: the table's eight settings as play reads them (the
 * dealer's speed, the insurance offer, hand totals, the discard tray's size, sound, rebet, the
 * table picture and gestures), the menus and panels, and the practice options. It publishes
 * itself at its first frame step, after the round controller's.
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

  /// Shows a running count on the counting-practice display.
  void CCTrainingUpdateQuickDisplay(int runningCount);

  void start() override;
  void onDestroy() override;
  std::string typeName() const override { return "ZT_MenuController"; }
};
