/*
 * Turns action codes into display words through two switches that treat codes outside their cases
 * differently.
 */
#include "core/cards/ActionText.h"

std::string actionName(ActionCode action) {
  switch (action) {
    case ActionHit:
      return "Hit";
    case ActionStand:
      return "Stand";
    case ActionDouble:
      return "Double";
    case ActionSplit:
      return "Split";
    // Conditional chart codes land here too, ActionDoubleElseStand for one, so a chart cell must
    // be resolved to a decision first.
    default:
      return "Surrender";
  }
}

std::string actionColumnWord(ActionCode action) {
  switch (action) {
    case ActionHit:
      return "   Hit   ";
    case ActionStand:
      return "  Stand  ";
    case ActionDouble:
      return "  Double ";
    case ActionSplit:
      return "  Split  ";
    case ActionSurrender:
      return "Surrender";
    default:
      return "";
  }
}
