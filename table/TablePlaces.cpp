/*
 * Turns a seat and hand into a scene object's name, and such a name into a position looked up
 * afresh on each call.
 */
#include "table/TablePlaces.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

engine::Vec3 placeOf(const std::string& name) {
  const engine::Ref<engine::Object> place = engine::find(name);
  if (!place) {
    engine::log::error("No table place named '" + name + "'");
    return {};
  }
  const engine::Vec3 p = place->position();
  // Dropping z keeps distances between places within the table plane.
  return {p.x, p.y, 0};
}

std::string handPlaceName(int pos, int hand) {
  if (pos < 1 || pos > 3) return "DealerHand";
  const std::string seat = "Pos" + std::to_string(pos);
  return hand == 0 ? seat + "_MainHand" : seat + "_Hand" + std::to_string(hand >= 1 && hand <= 3 ? hand : 4);
}
