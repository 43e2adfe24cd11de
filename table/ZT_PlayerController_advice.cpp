// The bots' own decisions (the Ploppy bot's play, insurance) and the practice checks of the
// player's actions. The practice feedback comes with its own issue; until then every practice
// action counts as the advised one.
#include "core/cards/ActionCode.h"
#include "engine/Random.h"
#include "table/PloppyShares.h"
#include "table/ZT_MainController.h"
#include "table/ZT_PlayerController.h"

int ZT_PlayerController::getPloppyAction(int handtotal, int /*bestaction*/, int card1, int /*card2*/,
                                         int dealerup, bool softhand, bool /*firsttwo*/, bool doubleable,
                                         bool splittable, bool surrenderable) {
  const PloppyShares shares =
      ploppyShares(handtotal, card1, dealerup, softhand, doubleable, splittable, surrenderable);
  return ploppyPick(shares, engine::random::range(1, 101));
}

void ZT_PlayerController::PlayerActingOnHand(int pos, int hand) { bestAction = getBestAction(pos, hand); }

void ZT_PlayerController::PlayerActed(int action) { bestAction = action; }

void ZT_PlayerController::PlayerActingOnInsurance() {}

void ZT_PlayerController::PlayerActedOnInsurance(int /*result*/) {}

bool ZT_PlayerController::shouldBotTakeInsurance(int pos) {
  const ZT_MainController& main = *ZT_MainController::main;
  const bool seated = main.botAt(pos);
  const int skill = pos == 1 ? main.Pos1BotSkill : main.Pos3BotSkill;
  if (seated && skill == BotSkillCardCounter) return getTrueCount() > 2;
  if (seated && skill == BotSkillBasicStrategy) return false;
  return engine::random::range(0, 2) == 0;
}
