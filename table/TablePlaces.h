#pragma once
// Where things are at the table: the scene objects that mark spots, hands and trays, by name.

#include <string>

#include "engine/Math.h"

/// World position of the active scene object of that name, in the plane z = 0 (a missing
/// place is logged and gives the origin).
[[nodiscard]] engine::Vec3 placeOf(const std::string& name);

/// The anchor of a seat's hand: "Pos2_MainHand" for hand 0, "Pos2_Hand1" to "Pos2_Hand4" for the
/// split hands (any other hand number the fourth); any other seat the dealer's "DealerHand".
[[nodiscard]] std::string handPlaceName(int pos, int hand);
