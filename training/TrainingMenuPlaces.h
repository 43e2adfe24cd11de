#pragma once
// Where the training menu puts its moved panels: a shown panel sits at its parent's origin; a
// hidden menu or guide page group goes to one world place off screen, a hidden chart panel to
// another.

#include "engine/Math.h"

namespace training_places {
inline constexpr engine::Vec3 kShown{0, 0, 0};
inline constexpr engine::Vec3 kMenuHidden{-800, -800, 0};
inline constexpr engine::Vec3 kChartHidden{-1000, -1000, 0};
}  // namespace training_places
