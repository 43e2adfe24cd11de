// The bots at the outer seats: seating and removing them, their panels and speech boxes, and the
// timed routine in which a bot takes one decision.
#include "core/cards/ActionCode.h"
#include "core/cards/NumberText.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

// Keeps a bot's state per outer seat in paired Pos1 and Pos3 fields and picks the pair by
// position. Removal takes two steps: the button press hides the button and hands the bet to the
// chip controller, while continueRemoveBot clears the flag that botAt reads, so the seat counts as
// a bot's until then. The remove button is likewise shown disabled when a bot sits down and
// becomes pressable through botBetLanded.
bool ZT_MainController::botAt(int pos) const {
  return (pos == 1 && Pos1AutoPlay) || (pos == 3 && Pos3AutoPlay);
}

// A position other than 1 means seat 3. The human's selected bet circle moves to 2 if the bot is
// taking over that seat.
void ZT_MainController::addBot(int pos, int skill) {
  const int seat = pos == 1 ? 1 : 3;
  if (BetPosSelected == seat) selectBetCircle(2);
  (seat == 1 ? Pos1AutoPlay : Pos3AutoPlay) = true;
  (seat == 1 ? Pos1AutoPlayDisplay : Pos3AutoPlayDisplay)->setActive(true);
  (seat == 1 ? Pos1BotSkill : Pos3BotSkill) = skill;
  (seat == 1 ? Pos1AutoWinLose : Pos3AutoWinLose) = 0;
  // Reads the skill and the win/lose total, so both must be set before this call.
  updateAutoPlayDisplay(seat);
  ZT_ChipController::chips->placeAutoBet(seat);
  showRemoveBotButton(seat);
}

// The argument is a button index, not a seat: 0 stands for seat 1, anything else for seat 3.
void ZT_MainController::removeBotBtnPress(int num) {
  const int seat = num == 0 ? 1 : 3;
  (seat == 1 ? Pos1RemoveBotBtn : Pos3RemoveBotBtn)->setActive(false);
  ZT_ChipController::chips->removeBotBet(seat);
}

// The skill is left as it was, since addBot overwrites it before the panel is shown again.
void ZT_MainController::continueRemoveBot(int pos) {
  if (pos == 1) {
    Pos1AutoPlay = false;
    Pos1AutoWinLose = 0;
    Pos1AutoPlayDisplay->setActive(false);
  } else {
    Pos3AutoPlay = false;
    Pos3AutoWinLose = 0;
    Pos3AutoPlayDisplay->setActive(false);
  }
}

void ZT_MainController::showRemoveBotButton(int pos) {
  const engine::Ref<engine::Object>& button = pos == 1 ? Pos1RemoveBotBtn : Pos3RemoveBotBtn;
  button->setActive(true);
  // Pressed while the bet still flies in, the chips would be flown two ways at once.
  if (auto* b = button->get<engine::Button>()) b->interactable = false;
}

void ZT_MainController::botBetLanded(int pos) {
  // A landing reported for a seat without a bot must not enable its button.
  if (!botAt(pos)) return;
  if (auto* b = (pos == 1 ? Pos1RemoveBotBtn : Pos3RemoveBotBtn)->get<engine::Button>())
    b->interactable = true;
}

void ZT_MainController::hideRemoveBotButtons() {
  Pos1RemoveBotBtn->setActive(false);
  Pos3RemoveBotBtn->setActive(false);
}

void ZT_MainController::updateAutoPlayDisplay(int pos) {
  if (pos != 1 && pos != 3) return;
  const int skill = pos == 1 ? Pos1BotSkill : Pos3BotSkill;
  (pos == 1 ? Pos1AutoSkillTxt : Pos3AutoSkillTxt)->text = skill == BotSkillPloppy          ? "Ploppy"
                                                           : skill == BotSkillBasicStrategy ? "Basic Strat"
                                                                                            : "Card Counter";
  autoPlayWinLose(pos == 1 ? Pos1AutoWinLose : Pos3AutoWinLose,
                  *(pos == 1 ? Pos1AutoWinLoseTxt : Pos3AutoWinLoseTxt));
}

// The sign is split off so that it stands before the dollar mark: -25 becomes "-$" followed by the
// text for 25, in red. Zero counts as not negative and stays white.
void ZT_MainController::autoPlayWinLose(double amnt, engine::Text& txt) {
  txt.text = amnt < 0 ? "-$" + doubleText15(-amnt) : "$" + doubleText15(amnt);
  txt.color = amnt < 0 ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

engine::Routine ZT_MainController::autoPlayAct(int pos) {
  co_await engine::seconds(0.5);
  const int a = ZT_PlayerController::player->getBestAction(pos, HandActing);
  const engine::Ref<engine::Object> box = pos == 1 ? Pos1ActionVoiceBox : Pos3ActionVoiceBox;
  if (pos == 1 || pos == 3) {
    box->setActive(true);
    if (auto* text = box->getInChildren<engine::Text>()) {
      text->text = a == ActionHit      ? "Hit"
                   : a == ActionStand  ? "Stand"
                   : a == ActionDouble ? "Double"
                   : a == ActionSplit  ? "Split"
                                       : "Surrender";
    }
  }
  // The decision was made before this pause, but PosActing and HandActing are read again after it,
  // so they must still point at the same hand.
  co_await engine::seconds(0.5);
  switch (a) {
    case ActionHit:
      ZT_ShoeController::shoe->deal(PosActing, HandActing, 1);
      break;
    case ActionStand:
      PosFinishedActing(pos, HandActing);
      break;
    case ActionDouble:
      (void)PlayerDoubleRoutine(pos, HandActing);
      break;
    case ActionSplit:
      splitBtnPress();
      break;
    case ActionSurrender:
      surrenderBtnPress();
      break;
  }
  co_await engine::seconds(0.5);
  // The bot's next turn, begun when its card landed, shows the box again 0.5 s after it began.
  box->setActive(false);
}

// Callers do not wait for this routine, so it takes the text by value and owns it across its
// pause.
engine::Routine ZT_MainController::showBotVoiceBox(int pos, std::string voiceboxtxt) {
  const engine::Ref<engine::Object> box = pos == 1 ? Pos1ActionVoiceBox : Pos3ActionVoiceBox;
  box->setActive(true);
  if (auto* text = box->getInChildren<engine::Text>()) text->text = voiceboxtxt;
  co_await engine::seconds(1);
  box->setActive(false);
}
