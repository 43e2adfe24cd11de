// Settling stakes in chips: losses, pushes, wins, naturals, doubles, splits, surrender and
// insurance, each a change of the stake and the owner's money and a pile that flies.
#include <cmath>

#include "core/SoundController.h"
#include "engine/World.h"
#include "table/TablePlaces.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_PlayerController.h"

using engine::Ref;
using engine::Vec3;

// A loss and a push differ only in the flag given to moveChipPile: false sends the chips to the
// tray, true to their owner.
void ZT_ChipController::playerLostBet(int pos, int hand) { moveChipPile(pos, hand, false); }

void ZT_ChipController::playerPushBet(int pos, int hand) { moveChipPile(pos, hand, true); }

// Only the total doubles here; the win flies as its own pile, and the owner's money is not touched
// in this method. A $50 stake gets a total of 100, counts 50 as won and draws 50 in chips from the
// tray.
void ZT_ChipController::playerWonBet(int pos, int hand) {
  const float stake = chipTotal(pos, hand);
  chipTotal(pos, hand) = 2 * stake;
  updateWinLossStats(pos, hand, stake, true);
  // The counts still describe the single stake, since only the total was doubled, so they are
  // exactly the chips of an even-money win.
  const Pile win = buildChipPile(numChips(pos, hand), engine::find(seatName(pos) + "Bets"),
                                 chipTag(pos, hand), "DealerChipTray");
  (void)movePile(win, pos, hand, placeOf(winSpotName(pos, hand)), 3);
}

void ZT_ChipController::playerBlackjack(int pos) {
  const float stake = chipTotal(pos, 0);
  // With a payout of 1.5, a $25 stake wins 37.50 and the total becomes 62.50.
  const float win = stake * ZT_MainController::main->tableConditions.blackjackPayout;
  chipTotal(pos, 0) = stake + win;
  updateWinLossStats(pos, 0, win, true);
  // The win need not equal the stake, so its chips come from their own breakdown, which may
  // include a half chip.
  const Pile payout = buildChipPile(breakdown(win, true), engine::find(seatName(pos) + "Bets"),
                                    chipTag(pos, 0), "DealerChipTray");
  (void)movePile(payout, pos, 0, placeOf(winSpotName(pos, 0)), 3);
}

void ZT_ChipController::playerDoubleBet(int pos, int hand) {
  // A copy taken before the counts are rewritten for the doubled total, because the flying pile
  // must hold only the added stake. Doubling $100 leaves a total of 200 and takes 100 from the
  // owner.
  const ChipCounts stakeChips = numChips(pos, hand);
  const float stake = chipTotal(pos, hand);
  chipTotal(pos, hand) = 2 * stake;
  updateNumChipsOnDouble(numChips(pos, hand), 2 * stake);
  updateWageredStats(pos, hand, stake);
  ownerMoney(pos) -= stake;
  const Pile pile =
      buildChipPile(stakeChips, engine::find(seatName(pos) + "Bets"), chipTag(pos, hand), ownerDisplay(pos));
  (void)movePile(pile, pos, hand, placeOf(spotName(pos, hand)), 4);
}

void ZT_ChipController::playerSplit(int pos, int hand) {
  const ZT_PlayerController& player = *ZT_PlayerController::player;
  const int splits = seatOf(pos) == 1   ? player.Pos1NumSplits
                     : seatOf(pos) == 2 ? player.Pos2NumSplits
                                        : player.Pos3NumSplits;
  // Stays 0 when the hand cannot be given a new partner.
  int newHand = 0;
  if (hand == 0) {
    // The main hand's chips become hand 1's by a change of tag, which must come before they are
    // gathered under that tag for the flight below.
    for (const auto& piece : piecesOf(chipTag(pos, 0))) piece->setTag(chipTag(pos, 1));
    // Both new hands take over the stake before the main hand is zeroed: a $50 hand becomes 50 on
    // hand 1 and 50 on hand 2, the second paid by the owner.
    chipTotal(pos, 1) = chipTotal(pos, 2) = chipTotal(pos, 0);
    numChips(pos, 2) = numChips(pos, 0);
    numChips(pos, 1) = numChips(pos, 0);
    chipTotal(pos, 0) = 0;
    numChips(pos, 0) = ChipCounts{};
    (void)movePile(piecesOf(chipTag(pos, 1)), pos, 0, placeOf(spotName(pos, 1)), 6);
    newHand = 2;
  } else if ((hand == 1 || hand == 2) && (splits == 1 || splits == 2)) {
    // Hands are handed out in order: after one split the next is 3, after two it is 4.
    newHand = splits == 1 ? 3 : 4;
  } else if (hand == 3) {
    newHand = 4;
  }
  // Reached for hand 4, for example: no money or chips move, and the wager grows by 0.
  if (newHand == 0) {
    updateWageredStats(pos, hand, 0);
    return;
  }
  if (hand != 0) {
    chipTotal(pos, newHand) = chipTotal(pos, hand);
    numChips(pos, newHand) = numChips(pos, hand);
  }
  const float amount = chipTotal(pos, newHand);
  // The stake is taken without asking for the balance, so canAffordDoubleOrSplit belongs before
  // the call.
  ownerMoney(pos) -= amount;
  const Pile pile = buildChipPile(numChips(pos, newHand), engine::find(seatName(pos) + "Bets"),
                                  chipTag(pos, newHand), ownerDisplay(pos));
  (void)movePile(pile, pos, hand, placeOf(spotName(pos, newHand)), botAt(pos) ? 9 : 7);
  updateWageredStats(pos, hand, amount);
}

// The stake is that of the main hand whatever `hand` says; `hand` only travels on to the flights
// and the statistics.
void ZT_ChipController::playerSurrender(int pos, int hand) {
  const float half = chipTotal(pos, 0) * 0.5f;
  // A $25 stake halves to 12.50, which leaves 2.5 here, so 10 goes into whole chips and one half
  // chip is added. The exact comparison works because a float holds 2.5 exactly.
  const float r = std::fmod(half, 5.0f);
  const float whole = r == 2.5f ? half - 2.5f : half;
  ChipCounts halfChips = convertChipsToArray(static_cast<int>(whole));
  if (r == 2.5f) halfChips[0] += 1;
  SoundController::soundController->PlayClip("chip");
  const Ref<engine::Object> bets = engine::find(seatName(pos) + "Bets");
  // Tagged as hand 1 so that the lost half stays apart from the main hand's pieces, which are
  // destroyed next.
  const Pile lost = buildChipPile(halfChips, bets, chipTag(pos, 1), winSpotName(pos, 0));
  // The old stack must go before the kept half is built under the same tag, or this loop would
  // destroy that pile too.
  for (const auto& piece : piecesOf(chipTag(pos, 0))) engine::destroy(piece);
  const Pile kept = buildChipPile(halfChips, bets, chipTag(pos, 0), spotName(pos, 0));
  chipTotal(pos, 0) = 0;
  numChips(pos, 0) = ChipCounts{};
  ownerMoney(pos) += half;
  (void)surrenderRoutine(lost, kept, pos, hand, placeOf(ownerDisplay(pos)));
  updateWinLossStats(pos, hand, half, false);
}

// The piles are taken by value because the routine goes on after playerSurrender has returned. The
// lost half leaves first, the kept half 0.5 s later.
engine::Routine ZT_ChipController::surrenderRoutine(Pile lostChips, Pile wonChips, int pos, int hand,
                                                    Vec3 endPos) {
  co_await engine::seconds(0.5);
  (void)movePile(lostChips, pos, hand, placeOf("DealerChipTray"), 11);
  co_await engine::seconds(0.5);
  (void)movePile(wonChips, pos, hand, endPos, 10);
}

void ZT_ChipController::takeInsurance(int pos) {
  // A $25 bet is insured for 12.50, paid at once on top of the main stake, which stays as it is.
  const float insurance = chipTotal(pos, 0) * 0.5f;
  insuranceAmount(pos) = insurance;
  ownerMoney(pos) -= insurance;
  const std::string seat = seatName(pos);
  const Pile pile = createInsuranceStack(insurance, seat + "InsuranceChips",
                                         engine::find(seat + "InsuranceChipSpot"), ownerDisplay(pos));
  (void)movePile(pile, pos, 0, placeOf(seat + "InsuranceChipSpot"), 1);
}

void ZT_ChipController::finishInsuranceWager(int pos, bool win) {
  if (win) {
    (void)insuranceWin(pos, 2 * insuranceAmount(pos));
    return;
  }
  // The owner paid when the insurance was taken, so a loss only clears the amount and sends the
  // chips away.
  insuranceAmount(pos) = 0;
  SoundController::soundController->PlayClip("lose");
  (void)movePile(piecesOf(seatName(pos) + "InsuranceChips"), pos, 0, placeOf("DealerChipTray"), 2);
}

engine::Routine ZT_ChipController::insuranceWin(int pos, float winAmount) {
  updateInsuranceWin(pos);
  // Stake and win together: insurance of 10 arrives with a win of 20, and the owner gets 30 before
  // the chips have flown.
  const float amount = insuranceAmount(pos) + winAmount;
  insuranceAmount(pos) = amount;
  ownerMoney(pos) += amount;
  SoundController::soundController->PlayClip("win");
  const std::string seat = seatName(pos);
  const Pile win = buildChipPile(breakdown(winAmount, false), engine::find(seat + "Bets"),
                                 seat + "InsuranceChips", "DealerChipTray");
  (void)movePile(win, pos, 1, placeOf(seat + "InsuranceWin"), 8);
  // The wait lets the win pile fly first. It carries the same tag as the insurance stake, so one
  // search then gathers both for the flight to the owner.
  co_await engine::seconds(0.9);
  (void)movePile(piecesOf(seat + "InsuranceChips"), pos, 0, placeOf(ownerDisplay(pos)), 2);
}
