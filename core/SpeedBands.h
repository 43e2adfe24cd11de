#pragma once
// The flight rule of every card and chip, at the table and in the drills: each fixed step a
// flying object moves at a speed chosen by how much of its starting distance is left; each
// flight has its own speeds.

/// The band of a flight with `remaining` of `starting` distance left: 0 above 25 %, 1 above
/// 15 %, 2 above 10 %, 3 above 5 %, 4 for the rest.
[[nodiscard]] inline int speedBand(float remaining, float starting) {
  if (remaining > 0.25f * starting) return 0;
  if (remaining > 0.15f * starting) return 1;
  if (remaining > 0.10f * starting) return 2;
  if (remaining > 0.05f * starting) return 3;
  return 4;
}
