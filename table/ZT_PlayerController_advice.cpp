// Advice for a hand, the practice checks of the player's actions and the bots' decisions. The
// strategy charts, the practice feedback and the bots' play come with their own issues; until
// then only the split-aces rule is advised, and every practice action counts as the advised one.
#include "core/cards/ActionCode.h"
#include "engine/Random.h"
#include "table/ZT_MainController.h"
#include "table/ZT_PlayerController.h"

void ZT_PlayerController::setUpEverything() {}

int ZT_PlayerController::getBestAction(int pos, int hand) {
  const bool splitAces = pos == 1 ? Pos1SplitAces : pos == 2 ? Pos2SplitAces : Pos3SplitAces;
  // A split ace may only stand or split again, whoever plays it.
  if (splitAces) return canSplit(pos, hand) ? ActionSplit : ActionStand;
  return ActionStand;
}

void ZT_PlayerController::PlayerActingOnHand(int pos, int hand) { bestAction = getBestAction(pos, hand); }

void ZT_PlayerController::PlayerActed(int action) { bestAction = action; }

void ZT_PlayerController::PlayerActingOnInsurance() {}

void ZT_PlayerController::PlayerActedOnInsurance(int /*result*/) {}

bool ZT_PlayerController::shouldBotTakeInsurance(int pos) {
  const ZT_MainController& main = *ZT_MainController::main;
  const bool seated = (pos == 1 && main.Pos1AutoPlay) || (pos == 3 && main.Pos3AutoPlay);
  const int skill = pos == 1 ? main.Pos1BotSkill : main.Pos3BotSkill;
  if (seated && skill == BotSkillCardCounter) return getTrueCount() > 2;
  if (seated && skill == BotSkillBasicStrategy) return false;
  return engine::random::range(0, 2) == 0;
}
