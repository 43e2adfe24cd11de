#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
}

/*
 * Every stake at the table, in dollars and in chips: the bets the player builds chip by chip
 * from the bankroll (at most $2500 a spot), the stacks on the bet spots that colour up into
 * bigger chips, the piles that fly between the bankroll, the bots' panels, the dealer's chip
 * tray and the spots, and the payouts of wins, naturals, pushes, doubles, splits, surrenders
 * and insurance. A seat's chips belong to its bot when one sits there, otherwise to the player.
 */
class ZT_ChipController : public engine::Component {
 public:
  /// Chip counts of a stake: pieces drawn (a half chip included), then $5, $25, $100, $500.
  using ChipCounts = std::array<int, 5>;
  using Pile = std::vector<engine::Ref<engine::Object>>;

  /// The table's chips, set at creation.
  static ZT_ChipController* chips;

  // Stakes: main hands, then split hands 1 to 4 of each seat.
  float Pos1ChipTotal = 0, Pos2ChipTotal = 0, Pos3ChipTotal = 0;
  float Pos1H1ChipTotal = 0, Pos1H2ChipTotal = 0, Pos1H3ChipTotal = 0, Pos1H4ChipTotal = 0;
  float Pos2H1ChipTotal = 0, Pos2H2ChipTotal = 0, Pos2H3ChipTotal = 0, Pos2H4ChipTotal = 0;
  float Pos3H1ChipTotal = 0, Pos3H2ChipTotal = 0, Pos3H3ChipTotal = 0, Pos3H4ChipTotal = 0;
  ChipCounts Pos1NumChips{}, Pos2NumChips{}, Pos3NumChips{};
  ChipCounts Pos1H1NumChips{}, Pos1H2NumChips{}, Pos1H3NumChips{}, Pos1H4NumChips{};
  ChipCounts Pos2H1NumChips{}, Pos2H2NumChips{}, Pos2H3NumChips{}, Pos2H4NumChips{};
  ChipCounts Pos3H1NumChips{}, Pos3H2NumChips{}, Pos3H3NumChips{}, Pos3H4NumChips{};
  /// The main bets of the last deal, which a rebet repeats.
  float Pos1PrevBet = 0, Pos2PrevBet = 0, Pos3PrevBet = 0;
  float Pos1InsuranceAmount = 0, Pos2InsuranceAmount = 0, Pos3InsuranceAmount = 0;
  /// False while a rebet pile of the seat is in flight.
  bool Pos1RebetComplete = true, Pos2RebetComplete = true, Pos3RebetComplete = true;
  /// The player put chips on seat 1 or 3 this round.
  bool PlayerBetPos1 = false, PlayerBetPos3 = false;
  /// Spacing of the chips in a pile or stack, which rise from their spot one over the other.
  float chipOffset = 10;

  engine::Ref<engine::Object> chip5Template, chip25Template, chip100Template, chip500Template,
      chipHalfTemplate;
  engine::Ref<engine::Button> chip5Btn, chip25Btn, chip100Btn, chip500Btn;
  engine::Ref<engine::Button> placeBetBtn, clearBetBtn;
  /// Pictures of the deal button when it can and cannot be pressed.
  std::string dealOn, dealOff;
  engine::Ref<engine::Object> betDisplay, addBotBtn;

  // Betting.
  /// Opens betting: the chip panel and the add-bot button are shown and the buttons set.
  void readyToBet();
  void NotReadyToBet();
  void changedBetCircle();
  /// Which of the chip, clear and deal buttons can be pressed (none when not `active`).
  void chipButtons(bool active);
  void chipButtonPress(int chip);
  /// Takes one chip from the bankroll and flies it onto the seat's spot.
  void addChip(int pos, int chip);
  void clearBetBtnPress();
  /// Returns a seat's main bet to its owner.
  void clearBet(int pos);
  /// Confirms the bets: the seats holding chips play the round.
  void betsReadyBtnPress();
  /// Places the last round's bets again (`training`: the totals are already set).
  void reBet(bool training);
  engine::Routine pauseBeforeReadyToBet();
  /// Counting practice's bets placed from the betting ramp at the player's true count: as many
  /// hands as the ramp asks where the bankroll and the bots allow, else betting by hand.
  void trainingAutoBet();

  // Chip primitives.
  /// Chips of a whole-dollar amount, largest first, no half chip.
  [[nodiscard]] ChipCounts convertChipsToArray(int betAmount) const;
  /// Rewrites `numChips` with the chips of a new total.
  void updateNumChipsOnDouble(ChipCounts& numChips, float newTotalChips) const;
  /// Lays out a new pile of those chips at the object named `buildlocationtag`, under `buildPos`.
  Pile buildChipPile(const ChipCounts& numChips, const engine::Ref<engine::Object>& buildPos,
                     const std::string& tag, const std::string& buildlocationtag);
  /// A new pile for a dollar amount, with a half chip for a remainder below $5.
  Pile createInsuranceStack(float insuranceTotal, const std::string& tag,
                            const engine::Ref<engine::Object>& parent, const std::string& startingPos);
  /// Colours the main stacks up and redraws a stake's stack on its spot.
  void rebuildChipStack(int pos, int hand);
  void updateBetTotal(int pos);
  void updateInsuranceBetTotal(int pos);
  engine::Routine moveChip(engine::Ref<engine::Object> chip, engine::Vec3 startPos, engine::Vec3 endPos,
                           engine::Vec3 startScale, engine::Vec3 endScale, int pos);
  /// Flies a pile to `endPos`; `purpose` (0 to 13) says what happens when it lands.
  engine::Routine movePile(Pile chips, int pos, int hand, engine::Vec3 endPos, int purpose);
  /// Empties a stake and flies its chips to the dealer's tray or, with `win`, to their owner.
  void moveChipPile(int pos, int hand, bool win);
  /// The owner can put up the hand's stake once more (always for a bot).
  [[nodiscard]] bool canAffordDoubleOrSplit(int pos, int hand);

  // Payouts.
  void playerLostBet(int pos, int hand);
  void playerPushBet(int pos, int hand);
  /// Pays even money: the win flies from the tray beside the stake, then both go to the owner.
  void playerWonBet(int pos, int hand);
  /// Pays a natural on the main hand at the table's payout.
  void playerBlackjack(int pos);
  void playerDoubleBet(int pos, int hand);
  /// Moves the stake of a split onto the new hand and matches it from the owner.
  void playerSplit(int pos, int hand);
  /// Half the main stake back to the owner, half to the tray.
  void playerSurrender(int pos, int hand);
  void takeInsurance(int pos);
  void finishInsuranceWager(int pos, bool win);
  engine::Routine surrenderRoutine(Pile lostChips, Pile wonChips, int pos, int hand, engine::Vec3 endPos);
  engine::Routine insuranceWin(int pos, float winAmount);

  // Bots.
  /// A bot's bet on seat 1 or 3 (the player's chips there go back to the bankroll first).
  void placeAutoBet(int pos);
  [[nodiscard]] int getCardCounterBetAmount();
  /// Sends a leaving bot's chips back to its panel; the bot leaves when they arrive.
  void removeBotBet(int pos);

  // Statistics of wins, losses and wagers.
  void updateWinLossStats(int pos, int hand, float amount, bool win);
  void updateWageredStats(int pos, int hand, float total);
  void updateInsuranceWin(int pos);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void configure(const engine::Settings& settings) override;
  void publishHandlers(engine::HandlerTable& table) override;
  std::string typeName() const override { return "ZT_ChipController"; }

  /// The stake of a seat's hand (seats other than 1 and 2 are seat 3, hands other than 0 to 3 H4).
  [[nodiscard]] float& chipTotal(int pos, int hand);
  [[nodiscard]] ChipCounts& numChips(int pos, int hand);

 private:
  [[nodiscard]] static int seatOf(int pos) { return pos == 1 || pos == 2 ? pos : 3; }
  [[nodiscard]] static int handOf(int hand) { return hand >= 0 && hand <= 3 ? hand : 4; }
  [[nodiscard]] static std::string seatName(int pos) { return "Pos" + std::to_string(seatOf(pos)); }
  [[nodiscard]] static std::string spotName(int pos, int hand);
  [[nodiscard]] static std::string chipTag(int pos, int hand);
  [[nodiscard]] static std::string winSpotName(int pos, int hand);
  [[nodiscard]] bool botAt(int pos) const;
  [[nodiscard]] float& ownerMoney(int pos) const;
  [[nodiscard]] std::string ownerDisplay(int pos) const;
  [[nodiscard]] float& insuranceAmount(int pos);
  void refreshOwnerDisplay(int pos);
  void landed(Pile& chips, int pos, int hand, int purpose);
  [[nodiscard]] ChipCounts breakdown(float amount, bool halfChip) const;
  [[nodiscard]] Pile piecesOf(const std::string& tag) const;
  [[nodiscard]] engine::Ref<engine::Object> templateOf(int chip) const;
  engine::Routine removeBotBetWhenLanded(int pos);

  engine::Ref<engine::Object> labels_[3][5];
  engine::Ref<engine::Object> insuranceLabels_[3];
  /// The flight of each bot seat's bet (seats 1 and 3).
  engine::Routine botBetFlight_[2];
};
