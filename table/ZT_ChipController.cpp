/*
 * Holds the stakes, chip counts and chip pieces of three seats, each with a main hand and four
 * split hands, and moves money between them and their owners. Betting changes totals and balances
 * at once while the pieces fly in coroutines; movePile then ends in landed, where a purpose number
 * picks the follow-up. A hand's pieces are found again by tag, so its tag, total and count array
 * must stay in step. A count array holds the number of pieces first, then the 5, 25, 100 and 500
 * chips. Seats 1 and 3 can belong to bots, whose money is kept apart from the bankroll.
 */
#include "table/ZT_ChipController.h"

#include <algorithm>
#include <cmath>

#include "core/AppController.h"
#include "core/SoundController.h"
#include "core/SpeedBands.h"
#include "core/cards/NumberText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "table/TablePlaces.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"

using engine::Ref;
using engine::Vec3;

ZT_ChipController* ZT_ChipController::chips = nullptr;

namespace {
Vec3 flat(Vec3 p) { return {p.x, p.y, 0}; }

// Piece i of a pile or stack: the pieces rise from `base` by `spacing` each, so the pile's height
// shows how many chips it holds and each chip's edge shows its colour.
Vec3 pieceAt(Vec3 base, std::size_t i, float spacing) {
  return {base.x, base.y + static_cast<float>(i) * spacing, 0};
}

// A zero or negative amount hides the label and leaves its old text in place, so an empty spot
// shows no figure.
void setLabel(const Ref<engine::Object>& label, float amount) {
  if (!label) return;
  label->setActive(amount > 0);
  if (amount > 0)
    if (auto* text = label->getInChildren<engine::Text>()) text->text = moneyText(amount);
}
}  // namespace

void ZT_ChipController::configure(const engine::Settings& settings) {
  if (auto it = settings.find("dealOn"); it != settings.end()) dealOn = it->second;
  if (auto it = settings.find("dealOff"); it != settings.end()) dealOff = it->second;
}

void ZT_ChipController::publishHandlers(engine::HandlerTable& table) {
  table.add("chipButtonPress", std::function<void(int)>([this](int chip) { chipButtonPress(chip); }));
  table.add("clearBetBtnPress", std::function<void()>([this] { clearBetBtnPress(); }));
  table.add("betsReadyBtnPress", std::function<void()>([this] { betsReadyBtnPress(); }));
}

// Column 0 of the label table is the main bet and columns 1 to 4 the split hands, the same hand
// numbers chipTotal takes. The two deal button pictures come from configure, so they must be set
// before this runs or they are reported missing.
void ZT_ChipController::awake() {
  chips = this;
  chip5Template = engine::requireTemplate("chip5Template");
  chip25Template = engine::requireTemplate("chip25Template");
  chip100Template = engine::requireTemplate("chip100Template");
  chip500Template = engine::requireTemplate("chip500Template");
  chipHalfTemplate = engine::requireTemplate("chipHalfTemplate");
  chip5Btn = engine::require<engine::Button>("chip5Btn");
  chip25Btn = engine::require<engine::Button>("chip25Btn");
  chip100Btn = engine::require<engine::Button>("chip100Btn");
  chip500Btn = engine::require<engine::Button>("chip500Btn");
  placeBetBtn = engine::require<engine::Button>("placeBetBtn");
  clearBetBtn = engine::require<engine::Button>("clearBetBtn");
  betDisplay = engine::require("betDisplay");
  addBotBtn = engine::require("addBotBtn");
  for (int seat = 1; seat <= 3; ++seat) {
    const std::string name = "Pos" + std::to_string(seat);
    labels_[seat - 1][0] = engine::require(name + "BetTotal");
    for (int hand = 1; hand <= 4; ++hand)
      labels_[seat - 1][hand] = engine::require(name + "H" + std::to_string(hand) + "BetTotal");
    insuranceLabels_[seat - 1] = engine::require(name + "InsuranceTotal");
  }
  if (dealOn.empty() || dealOff.empty())
    engine::reportMissing("settings 'dealOn' and 'dealOff' of ZT_ChipController");
}

void ZT_ChipController::start() {
  // Needs the main controller to exist already. A ratio of 0.75 gives 7.5 here; buildChipPile
  // spaces pieces by that, while movePile and rebuildChipStack truncate it to 7.
  chipOffset = ZT_MainController::main->perfectRatioVector.x * 10.0f;
  Pos1ChipTotal = Pos2ChipTotal = Pos3ChipTotal = 0;
}

// Keeps a running maximum, so the dip in the bankroll while a bet is out never lowers the record.
// Only normal play with statistics present is counted.
void ZT_ChipController::update() {
  const ZT_MainController& main = *ZT_MainController::main;
  if (main.PlayMode != PlayModeNormal || !AppController::app->playModeStats) return;
  double& highest = AppController::app->playModeStats->highestBankroll;
  if (main.bankroll > highest) highest = main.bankroll;
}

void ZT_ChipController::onDestroy() {
  // A newer controller may have taken the pointer in its own awake; the check keeps this one from
  // wiping it.
  if (chips == this) chips = nullptr;
}

// Names, owners and stakes by seat and hand.

std::string ZT_ChipController::spotName(int pos, int hand) {
  return handOf(hand) == 0 ? seatName(pos) + "BetCircle"
                           : seatName(pos) + "H" + std::to_string(handOf(hand)) + "Bet";
}

std::string ZT_ChipController::chipTag(int pos, int hand) {
  return handOf(hand) == 0 ? seatName(pos) + "BetChips"
                           : seatName(pos) + "H" + std::to_string(handOf(hand)) + "Chips";
}

std::string ZT_ChipController::winSpotName(int pos, int hand) {
  return handOf(hand) == 0 ? seatName(pos) + "MainBetWin"
                           : seatName(pos) + "H" + std::to_string(handOf(hand)) + "BetWin";
}

// Returns a reference into the named fields, so callers both read and write the stake through it.
// Hand 0 is the main bet, and numChips uses the same seat and hand order, which keeps the two
// tables parallel.
float& ZT_ChipController::chipTotal(int pos, int hand) {
  float* totals[3][5] = {
      {&Pos1ChipTotal, &Pos1H1ChipTotal, &Pos1H2ChipTotal, &Pos1H3ChipTotal, &Pos1H4ChipTotal},
      {&Pos2ChipTotal, &Pos2H1ChipTotal, &Pos2H2ChipTotal, &Pos2H3ChipTotal, &Pos2H4ChipTotal},
      {&Pos3ChipTotal, &Pos3H1ChipTotal, &Pos3H2ChipTotal, &Pos3H3ChipTotal, &Pos3H4ChipTotal}};
  return *totals[seatOf(pos) - 1][handOf(hand)];
}

ZT_ChipController::ChipCounts& ZT_ChipController::numChips(int pos, int hand) {
  ChipCounts* counts[3][5] = {
      {&Pos1NumChips, &Pos1H1NumChips, &Pos1H2NumChips, &Pos1H3NumChips, &Pos1H4NumChips},
      {&Pos2NumChips, &Pos2H1NumChips, &Pos2H2NumChips, &Pos2H3NumChips, &Pos2H4NumChips},
      {&Pos3NumChips, &Pos3H1NumChips, &Pos3H2NumChips, &Pos3H3NumChips, &Pos3H4NumChips}};
  return *counts[seatOf(pos) - 1][handOf(hand)];
}

float& ZT_ChipController::insuranceAmount(int pos) {
  return seatOf(pos) == 1   ? Pos1InsuranceAmount
         : seatOf(pos) == 2 ? Pos2InsuranceAmount
                            : Pos3InsuranceAmount;
}

bool ZT_ChipController::botAt(int pos) const {
  const ZT_MainController& main = *ZT_MainController::main;
  return seatOf(pos) == 1 ? main.Pos1AutoPlay : seatOf(pos) == 3 && main.Pos3AutoPlay;
}

// Gives the balance itself, not a copy, so a caller can credit it directly. A bot's seat uses its
// win and loss figure; a seat without a bot, and seat 2 in every case, uses the bankroll.
float& ZT_ChipController::ownerMoney(int pos) const {
  ZT_MainController& main = *ZT_MainController::main;
  if (botAt(pos)) return seatOf(pos) == 1 ? main.Pos1AutoWinLose : main.Pos3AutoWinLose;
  return main.bankroll;
}

std::string ZT_ChipController::ownerDisplay(int pos) const {
  if (botAt(pos)) return seatOf(pos) == 1 ? "Pos1AutoPlayDisplay" : "Pos3AutoPlayDisplay";
  return "Bankroll";
}

void ZT_ChipController::refreshOwnerDisplay(int pos) {
  if (botAt(pos))
    ZT_MainController::main->updateAutoPlayDisplay(seatOf(pos));
  else
    ZT_MainController::main->updateBankroll();
}

ZT_ChipController::Pile ZT_ChipController::piecesOf(const std::string& tag) const {
  return engine::findWithTag(tag);
}

// Any value other than 100, 25 or 5 gives the 500 chip, the same fall-through addChip uses for its
// button and its count slot.
Ref<engine::Object> ZT_ChipController::templateOf(int chip) const {
  return chip == 100  ? chip100Template
         : chip == 25 ? chip25Template
         : chip == 5  ? chip5Template
                      : chip500Template;
}

// Betting.

void ZT_ChipController::readyToBet() {
  betDisplay->setActive(true);
  addBotBtn->setActive(true);
  chipButtons(true);
}

void ZT_ChipController::NotReadyToBet() {
  betDisplay->setActive(false);
  addBotBtn->setActive(false);
  chipButtons(false);
}

// The chip buttons depend on the room left at the selected seat, so a new selection needs them
// worked out again.
void ZT_ChipController::changedBetCircle() { chipButtons(true); }

void ZT_ChipController::chipButtons(bool active) {
  const ZT_MainController& main = *ZT_MainController::main;
  const bool anyBet = Pos1ChipTotal != 0 || Pos2ChipTotal != 0 || Pos3ChipTotal != 0;
  // Dealing needs a main bet on at least one seat, whoever owns it, so a bot's bet alone is
  // enough.
  const bool dealable = active && anyBet;
  placeBetBtn->interactable = dealable;
  if (auto* image = placeBetBtn ? placeBetBtn->object().get<engine::Image>() : nullptr)
    image->picture = dealable ? dealOn : dealOff;
  if (!active) {
    chip5Btn->interactable = chip25Btn->interactable = chip100Btn->interactable = chip500Btn->interactable =
        false;
    clearBetBtn->interactable = false;
    return;
  }
  const int selected = main.BetPosSelected;
  // A main bet is capped at 2500. With 2450 on the spot the room is 50, so the 5 and 25 chips can
  // be pressed, if the bankroll covers them, but not the 100 and 500.
  const float room = 2500.0f - chipTotal(selected, 0);
  auto affordable = [&](float chip) { return main.bankroll >= chip && room >= chip; };
  chip5Btn->interactable = affordable(5);
  chip25Btn->interactable = affordable(25);
  chip100Btn->interactable = affordable(100);
  chip500Btn->interactable = affordable(500);
  clearBetBtn->interactable = selected < 1 || selected > 3 || chipTotal(selected, 0) != 0;
}

// The flags record that the chips on an outer seat are the player's own; placeAutoBet reads them
// to decide whether chips found there are refunded. Seat 2 takes no bot and needs no flag.
void ZT_ChipController::chipButtonPress(int chip) {
  const int selected = ZT_MainController::main->BetPosSelected;
  addChip(selected, chip);
  if (selected == 3)
    PlayerBetPos3 = true;
  else if (selected == 1)
    PlayerBetPos1 = true;
}

// The buttons go off first and come back when moveChip lands and calls rebuildChipStack, which
// holds off further presses during the flight. The bankroll is charged here, but its display is
// refreshed only on landing.
void ZT_ChipController::addChip(int pos, int chip) {
  chipButtons(false);
  const Ref<engine::Button>& button = chip == 100  ? chip100Btn
                                      : chip == 25 ? chip25Btn
                                      : chip == 5  ? chip5Btn
                                                   : chip500Btn;
  const Vec3 startPos = button ? flat(button->object().position()) : Vec3{};
  ZT_MainController::main->bankroll -= static_cast<float>(chip);
  const Ref<engine::Object> spot = engine::find(spotName(pos, 0));
  const Ref<engine::Object> piece = engine::instantiate(templateOf(chip), spot);
  piece->setTag(chipTag(pos, 0));
  ChipCounts& counts = numChips(pos, 0);
  // The count is read before it is raised, so it is the index of the next free slot: with three
  // chips down, the new one lands 30 above the spot.
  const Vec3 s = placeOf(spotName(pos, 0));
  (void)moveChip(piece, startPos, pieceAt(s, static_cast<std::size_t>(counts[0]), 10.0f), {2, 2, 0},
                 {1, 1, 0}, seatOf(pos));
  chipTotal(pos, 0) += static_cast<float>(chip);
  counts[0] += 1;
  counts[chip == 5 ? 1 : chip == 25 ? 2 : chip == 100 ? 3 : 4] += 1;
}

void ZT_ChipController::clearBetBtnPress() { clearBet(ZT_MainController::main->BetPosSelected); }

// Clearing goes through the winning path of moveChipPile, which credits the stake back to the
// seat's owner. That pile's landing turns the buttons on again, even when there were no pieces to
// fly.
void ZT_ChipController::clearBet(int pos) {
  chipButtons(false);
  moveChipPile(pos, 0, true);
  if (pos == 3)
    PlayerBetPos3 = false;
  else if (pos == 1)
    PlayerBetPos1 = false;
}

void ZT_ChipController::betsReadyBtnPress() {
  ZT_PlayerController& player = *ZT_PlayerController::player;
  // Only main bets count here, and the flags are set before control passes to the main controller,
  // so a seat without a stake is already marked as not playing.
  player.Pos1Playing = Pos1ChipTotal > 0;
  player.Pos2Playing = Pos2ChipTotal > 0;
  player.Pos3Playing = Pos3ChipTotal > 0;
  betDisplay->setActive(false);
  addBotBtn->setActive(false);
  ZT_MainController::main->playerFinishedBetting();
}

// Puts whole bets down in one flight per seat. In training the totals are taken as trainingAutoBet
// left them; otherwise they come from the previous bets, except at bot seats, which keep theirs.
void ZT_ChipController::reBet(bool training) {
  ZT_MainController& main = *ZT_MainController::main;
  if (!training) {
    if (!main.Pos1AutoPlay) Pos1ChipTotal = Pos1PrevBet;
    Pos2ChipTotal = Pos2PrevBet;
    if (!main.Pos3AutoPlay) Pos3ChipTotal = Pos3PrevBet;
  }
  // Every seat starts as complete, and only a seat that sends a pile is set back to false. A
  // skipped seat left at false would keep pauseBeforeReadyToBet waiting forever.
  Pos1RebetComplete = Pos2RebetComplete = Pos3RebetComplete = true;
  for (int pos = 1; pos <= 3; ++pos) {
    if (botAt(pos)) continue;
    float& total = chipTotal(pos, 0);
    if (total <= 0) continue;
    // Seats are served in order against what is left. With a bankroll of 100 and three bets of 50,
    // seats 1 and 2 are placed and seat 3 is dropped to zero, not reduced.
    if (total > main.bankroll) {
      total = 0;
      continue;
    }
    if (pos == 1) PlayerBetPos1 = true;
    if (pos == 3) PlayerBetPos3 = true;
    (pos == 1 ? Pos1RebetComplete : pos == 2 ? Pos2RebetComplete : Pos3RebetComplete) = false;
    ChipCounts& counts = numChips(pos, 0);
    counts = convertChipsToArray(static_cast<int>(total));
    main.bankroll -= total;
    const Ref<engine::Object> spot = engine::find(spotName(pos, 0));
    (void)movePile(buildChipPile(counts, spot, chipTag(pos, 0), "Bankroll"), pos, 0,
                   placeOf(spotName(pos, 0)), 5);
  }
  (void)pauseBeforeReadyToBet();
}

// Polls ten times a second until the landing step for purpose 5 has marked each flying seat
// complete, so betting opens only once the piles are down.
engine::Routine ZT_ChipController::pauseBeforeReadyToBet() {
  while (!(Pos1RebetComplete && Pos2RebetComplete && Pos3RebetComplete)) co_await engine::seconds(0.1);
  readyToBet();
}

void ZT_ChipController::trainingAutoBet() {
  ZT_MainController& main = *ZT_MainController::main;
  ZT_MenuController& menu = *ZT_MenuController::menu;
  const int bucket = menu.betRampIndex();
  const int entry = menu.BetRamp[static_cast<std::size_t>(bucket)];
  const int hands = menu.BetRampMultiplier[static_cast<std::size_t>(bucket)];
  // An entry of -1 means no bet for this bucket: manual betting opens at once and the alert gets
  // -1 in place of an amount.
  if (entry == -1) {
    readyToBet();
    menu.trainingAutoBetAlert(-1, hands, false, false, false);
    return;
  }
  // Entry 0 stands for a single 5 chip; otherwise the entry counts betting units, so entry 4 with
  // a unit of 25 bets 100 on each hand.
  const int amount = entry == 0 ? 5 : entry * menu.BettingUnit;
  const float a = static_cast<float>(amount), bankroll = main.bankroll;
  const bool seat1Free = !main.Pos1AutoPlay, seat3Free = !main.Pos3AutoPlay;
  bool botsInWay = false, notEnoughCash = false;
  bool seat1 = false, seat2 = false, seat3 = false;
  // A second hand goes to seat 1 if it is free, else to seat 3.
  auto secondHand = [&] {
    seat1 = seat1Free;
    seat3 = !seat1Free && seat3Free;
    botsInWay = !seat1Free && !seat3Free;
  };
  if (bankroll < a) {
    notEnoughCash = true;
  } else if (hands == 1) {
    seat2 = true;
  } else if (hands == 2 || bankroll < static_cast<float>(hands) * a) {
    seat2 = true;
    if (bankroll >= 2 * a) secondHand();
    notEnoughCash = hands != 2 || bankroll < 2 * a;
  } else {
    seat2 = true;
    seat1 = seat1Free;
    seat3 = seat3Free;
    botsInWay = !seat1Free || !seat3Free;
  }
  if (seat1) Pos1ChipTotal = a;
  if (seat2) Pos2ChipTotal = a;
  if (seat3) Pos3ChipTotal = a;
  // Seat 2 is used whenever the bankroll covers one hand, so it alone tells whether anything was
  // bet.
  const bool noBetsPlaced = !seat2;
  if (noBetsPlaced)
    readyToBet();
  else
    reBet(true);
  menu.trainingAutoBetAlert(amount, hands, botsInWay, notEnoughCash, noBetsPlaced);
}

// Chip primitives.

ZT_ChipController::ChipCounts ZT_ChipController::breakdown(float amount, bool halfChip) const {
  float a = amount;
  int value[4] = {500, 100, 25, 5};
  int count[4] = {};
  for (int k = 0; k < 4; ++k) {
    count[k] = static_cast<int>(std::floor(a / static_cast<float>(value[k])));
    a = a - static_cast<float>(value[k] * count[k]);
  }
  const int pieces = count[0] + count[1] + count[2] + count[3] + (halfChip && a > 0 ? 1 : 0);
  return {pieces, count[3], count[2], count[1], count[0]};
}

ZT_ChipController::ChipCounts ZT_ChipController::convertChipsToArray(int betAmount) const {
  return breakdown(static_cast<float>(betAmount), false);
}

// Takes the whole new stake, not the added part, and splits it afresh instead of doubling the
// counts: 20 held as four 5s becomes, at 40, one 25 and three 5s.
void ZT_ChipController::updateNumChipsOnDouble(ChipCounts& counts, float newTotalChips) const {
  counts = breakdown(newTotalChips, false);
}

ZT_ChipController::Pile ZT_ChipController::buildChipPile(const ChipCounts& counts,
                                                         const Ref<engine::Object>& buildPos,
                                                         const std::string& tag,
                                                         const std::string& buildlocationtag) {
  // Despite the parameter's name, this is looked up as an object name, not a tag. The pieces start
  // there, while buildPos only becomes their parent.
  const Vec3 l = placeOf(buildlocationtag);
  Pile pile;
  auto add = [&](const Ref<engine::Object>& original) {
    const Ref<engine::Object> piece = engine::instantiate(original, buildPos);
    if (!piece) return;
    piece->setPosition(pieceAt(l, pile.size(), chipOffset));
    piece->setTag(tag);
    pile.push_back(piece);
  };
  const Ref<engine::Object>* kinds[4] = {&chip500Template, &chip100Template, &chip25Template, &chip5Template};
  // Slot 4 - k pairs each template with its count, so the 500s are made first and lie at the
  // bottom.
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < counts[static_cast<std::size_t>(4 - k)]; ++i) add(*kinds[k]);
  if (static_cast<int>(pile.size()) < counts[0]) add(chipHalfTemplate);
  return pile;
}

ZT_ChipController::Pile ZT_ChipController::createInsuranceStack(float insuranceTotal, const std::string& tag,
                                                                const Ref<engine::Object>& parent,
                                                                const std::string& startingPos) {
  return buildChipPile(breakdown(insuranceTotal, true), parent, tag, startingPos);
}

// Destroys all pieces carrying the hand's tag and builds the stack again from its counts, so the
// counts must be up to date before the call.
void ZT_ChipController::rebuildChipStack(int pos, int hand) {
  for (ChipCounts* counts : {&Pos1NumChips, &Pos2NumChips, &Pos3NumChips}) {
    ChipCounts& c = *counts;
    // Small chips are traded up in place, and the order lets one trade set off the next: {8, 5, 3,
    // 0, 0} becomes {4, 0, 4, 0, 0}, then {1, 0, 0, 1, 0}. The piece count falls by the chips
    // given up less the one gained. Only main bets are merged.
    if (c[1] == 5) c[1] = 0, c[2] += 1, c[0] -= 4;
    if (c[2] == 4) c[2] = 0, c[3] += 1, c[0] -= 3;
    if (c[3] == 5) c[3] = 0, c[4] += 1, c[0] -= 4;
  }
  const ChipCounts copy = numChips(pos, hand);
  const std::string tag = chipTag(pos, hand);
  for (const auto& piece : piecesOf(tag)) engine::destroy(piece);
  const Ref<engine::Object> spot = engine::find(spotName(pos, hand));
  const Vec3 s = placeOf(spotName(pos, hand));
  const float c = std::trunc(chipOffset);
  std::size_t i = 0;
  const Ref<engine::Object>* kinds[4] = {&chip500Template, &chip100Template, &chip25Template, &chip5Template};
  for (int k = 0; k < 4; ++k)
    for (int n = 0; n < copy[static_cast<std::size_t>(4 - k)]; ++n, ++i) {
      const Ref<engine::Object> piece = engine::instantiate(*kinds[k], spot);
      piece->setTag(tag);
      piece->setPosition(pieceAt(s, i, c));
    }
  ZT_MainController::main->updateBankroll();
  updateBetTotal(pos);
  chipButtons(true);
}

void ZT_ChipController::updateBetTotal(int pos) {
  for (int hand = 0; hand <= 4; ++hand) setLabel(labels_[seatOf(pos) - 1][hand], chipTotal(pos, hand));
}

void ZT_ChipController::updateInsuranceBetTotal(int pos) {
  setLabel(insuranceLabels_[seatOf(pos) - 1], insuranceAmount(pos));
}

// Flies one chip to a main bet spot while scaling it, faster for seats 2 and 3. It finishes only
// when both position and scale have arrived, then hands over to rebuildChipStack, which replaces
// this piece along with the rest of the stack.
engine::Routine ZT_ChipController::moveChip(Ref<engine::Object> chip, Vec3 startPos, Vec3 endPos,
                                            Vec3 startScale, Vec3 endScale, int pos) {
  SoundController::soundController->PlayClip("chip");
  if (!chip) co_return;
  chip->setPosition(startPos);
  chip->localScale = startScale;
  const float m = pos == 2 ? 1.2f : pos == 3 ? 1.5f : 1.0f;
  const float D = engine::distance(chip->position(), endPos);
  const float r = ZT_MainController::main->perfectRatioVector.x;
  while (chip) {
    const float d = engine::distance(chip->position(), endPos);
    if (d < 0.01f && engine::sqrMagnitude(chip->localScale - endScale) < 1e-10f) {
      chip->setPosition(endPos);
      chip->localScale = endScale;
      rebuildChipStack(pos, 0);
      co_return;
    }
    static constexpr float kSpeeds[5] = {4000, 2500, 2000, 1800, 1300}, kScaleSpeeds[5] = {2, 5, 6, 7, 8};
    const int band = speedBand(d, D);
    const float speed = kSpeeds[band], scaleSpeed = kScaleSpeeds[band];
    chip->localScale =
        engine::moveTowards(chip->localScale, endScale, scaleSpeed * m * engine::time::smoothDeltaTime());
    chip->setPosition(engine::moveTowards(chip->position(), endPos, r * speed * m * engine::kFixedStep));
    co_await engine::nextFixedStep();
  }
}

// The pile is held by value, so pieces tagged later don't join a flight in progress. A pile that
// is empty on entry skips the loop but still reaches landed, so its follow-up happens anyway.
engine::Routine ZT_ChipController::movePile(Pile pile, int pos, int hand, Vec3 endPos, int purpose) {
  SoundController::soundController->PlayClip("chip");
  const ZT_MainController& main = *ZT_MainController::main;
  float m = 1;
  // Only a purpose 0 flight that ends at the bankroll is sped up, with the factor set by the seat.
  if (purpose == 0 && engine::sqrMagnitude(endPos - placeOf("Bankroll")) < 1e-10f) {
    if (pos == 2) m = 1.5f;
    if (pos == 1 && !main.Pos1AutoPlay) m = 2;
  }
  const float r = main.perfectRatioVector.x;
  const float c = std::trunc(chipOffset);
  std::erase_if(pile, [](const Ref<engine::Object>& o) { return !o; });
  const float D = pile.empty() ? 0 : engine::distance(pile.front()->position(), endPos);
  while (!pile.empty()) {
    // The front piece alone decides when the pile has landed; its target is endPos itself, and the
    // others aim at their own heights above it.
    const float d = engine::distance(pile.front()->position(), endPos);
    if (d <= 0.01f) break;
    static constexpr float kSpeeds[5] = {3000, 1500, 1000, 800, 300};
    const float speed = kSpeeds[speedBand(d, D)];
    for (std::size_t i = 0; i < pile.size(); ++i) {
      const Vec3 target = pieceAt(endPos, i, c);
      pile[i]->setPosition(
          engine::moveTowards(pile[i]->position(), target, r * speed * m * engine::kFixedStep));
    }
    co_await engine::nextFixedStep();
    // A piece destroyed meanwhile leaves the pile; a pile with none left has nothing to land.
    std::erase_if(pile, [](const Ref<engine::Object>& o) { return !o; });
    if (pile.empty()) co_return;
  }
  landed(pile, pos, hand, purpose);
}

// Runs the follow-up for a finished flight. Purposes that end with chips leaving the table destroy
// the pile; the others leave the pieces on the spot for a later step to find by tag.
void ZT_ChipController::landed(Pile& pile, int pos, int hand, int purpose) {
  ZT_MainController& main = *ZT_MainController::main;
  auto destroyPile = [&pile] {
    for (const auto& piece : pile) engine::destroy(piece);
  };
  switch (purpose) {
    case 0:
      destroyPile();
      updateBetTotal(pos);
      refreshOwnerDisplay(pos);
      chipButtons(true);
      break;
    case 1:
      refreshOwnerDisplay(pos);
      updateInsuranceBetTotal(pos);
      main.posTookInsurance(pos);
      break;
    case 2:
      destroyPile();
      updateInsuranceBetTotal(pos);
      refreshOwnerDisplay(pos);
      break;
    case 3:
      updateBetTotal(pos);
      // Sends everything with the hand's tag on to the owner, and credits just what chipTotal
      // holds at this moment.
      moveChipPile(pos, hand, true);
      break;
    case 4:
      // The flown pieces are replaced by a stack built from the counts, so these must already
      // include the added stake.
      rebuildChipStack(pos, hand);
      refreshOwnerDisplay(pos);
      updateBetTotal(pos);
      break;
    case 5:
      main.updateBankroll();
      updateBetTotal(pos);
      (seatOf(pos) == 1   ? Pos1RebetComplete
       : seatOf(pos) == 2 ? Pos2RebetComplete
                          : Pos3RebetComplete) = true;
      break;
    case 7:
      main.updateBankroll();
      updateBetTotal(pos);
      break;
    case 8:
      updateInsuranceBetTotal(pos);
      insuranceAmount(pos) = 0;
      break;
    case 9:
      updateBetTotal(pos);
      main.updateAutoPlayDisplay(pos);
      main.botBetLanded(pos);
      break;
    case 10:
      updateBetTotal(pos);
      refreshOwnerDisplay(pos);
      destroyPile();
      break;
    case 11:
      destroyPile();
      break;
    case 12:
      destroyPile();
      main.updateBankroll();
      updateBetTotal(pos);
      break;
    case 13:
      destroyPile();
      updateBetTotal(pos);
      main.continueRemoveBot(pos);
      break;
    default:  // 6: the main stake moved to split hand 1 stays where it landed
      break;
  }
}

// Empties a hand and flies its chips to the owner or the dealer's tray. The amount is read before
// the total is zeroed, since both the credit and the loss statistics need it. A win here credits
// the stake as it stands and works out no payout.
void ZT_ChipController::moveChipPile(int pos, int hand, bool win) {
  const float amount = chipTotal(pos, hand);
  chipTotal(pos, hand) = 0;
  numChips(pos, hand) = ChipCounts{};
  std::string target = "DealerChipTray";
  if (!win) {
    updateWinLossStats(pos, hand, amount, false);
  } else {
    ownerMoney(pos) += amount;
    target = ownerDisplay(pos);
  }
  (void)movePile(piecesOf(chipTag(pos, hand)), pos, hand, placeOf(target), 0);
}

bool ZT_ChipController::canAffordDoubleOrSplit(int pos, int hand) {
  // Doubling or splitting needs a second stake equal to the hand's present one. Bots are never
  // refused, as their balance may run below zero.
  return botAt(pos) || ZT_MainController::main->bankroll >= chipTotal(pos, hand);
}

// Bots.

void ZT_ChipController::placeAutoBet(int pos) {
  if (pos == 1 || pos == 3) {
    ZT_MainController& main = *ZT_MainController::main;
    float& total = chipTotal(pos, 0);
    const std::string tag = chipTag(pos, 0);
    bool& playerChips = pos == 1 ? PlayerBetPos1 : PlayerBetPos3;
    if (total > 0) {
      // Chips the player left here are paid back to the bankroll and flown home; a bot's old chips
      // are just destroyed. Either way the pieces are gathered before the new pile gets the same
      // tag, or the search would pick up the new bet too.
      if (playerChips) {
        playerChips = false;
        main.bankroll += total;
        (void)movePile(piecesOf(tag), pos, 0, placeOf("Bankroll"), 12);
      } else {
        for (const auto& piece : piecesOf(tag)) engine::destroy(piece);
      }
      total = 0;
      numChips(pos, 0) = ChipCounts{};
    }
    const int skill = pos == 1 ? main.Pos1BotSkill : main.Pos3BotSkill;
    const int amount = skill == BotSkillPloppy          ? 5 * engine::random::range(1, 21)
                       : skill == BotSkillBasicStrategy ? 25
                                                        : getCardCounterBetAmount();
    numChips(pos, 0) = convertChipsToArray(amount);
    total = static_cast<float>(amount);
    (pos == 1 ? main.Pos1AutoWinLose : main.Pos3AutoWinLose) -= static_cast<float>(amount);
    (pos == 1 ? ZT_PlayerController::player->Pos1Playing : ZT_PlayerController::player->Pos3Playing) = true;
    const std::string seat = seatName(pos);
    const Pile pile =
        buildChipPile(numChips(pos, 0), engine::find(seat + "Bets"), tag, seat + "AutoPlayDisplay");
    // The flight is kept so that removeBotBetWhenLanded can wait for it.
    botBetFlight_[pos == 1 ? 0 : 1] = movePile(pile, pos, 1, placeOf(spotName(pos, 0)), 9);
  }
  chipButtons(true);
}

int ZT_ChipController::getCardCounterBetAmount() {
  static constexpr int kBets[5] = {50, 100, 150, 200, 250};
  const int t = ZT_PlayerController::player->getTrueCount();
  if (t < 2) return 5;
  // A true count of 2 bets 50 and each further step adds 50, up to 250 from 6 on; the cap on t
  // keeps the index within the table.
  return kBets[std::min(t, 6) - 2];
}

// Any position other than 1 is treated as seat 3. The stake is cleared at once, while the chips
// may still be in flight and are taken away later.
void ZT_ChipController::removeBotBet(int pos) {
  const int seat = pos == 1 ? 1 : 3;
  chipTotal(seat, 0) = 0;
  numChips(seat, 0) = ChipCounts{};
  // The bet is off the spot: with no other bet the deal button must not deal an empty table.
  chipButtons(ZT_MainController::main->playerBetting);
  (void)removeBotBetWhenLanded(seat);
}

engine::Routine ZT_ChipController::removeBotBetWhenLanded(int pos) {
  // A bet still on its way would be flown two ways at once; it leaves once it has landed.
  while (botBetFlight_[pos == 1 ? 0 : 1].running()) co_await engine::nextFixedStep();
  const Pile pile = piecesOf(chipTag(pos, 0));
  // With no chips to fly, removal goes on directly; otherwise it goes on from the landing of
  // purpose 13.
  if (pile.empty()) {
    ZT_MainController::main->continueRemoveBot(pos);
    co_return;
  }
  (void)movePile(pile, pos, 0, placeOf(seatName(pos) + "AutoPlayDisplay"), 13);
}
