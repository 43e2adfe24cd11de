#pragma once
// Where things are at the table: the scene objects that mark spots, hands and trays, by name.

#include <string>

#include "engine/Math.h"

/// World position of the active scene object of that name, in the plane z = 0 (a missing
/// place is logged and gives the origin).
[[nodiscard]] engine::Vec3 placeOf(const std::string& name);
