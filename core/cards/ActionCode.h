#pragma once
// Player actions as strategy charts and decisions write them. Chart cells may hold the
// conditional codes; a decision is always Hit, Stand, Double, Split or Surrender.

using ActionCode = int;

inline constexpr ActionCode ActionHit = 1;
inline constexpr ActionCode ActionStand = 2;
/// In a chart: double, else hit.
inline constexpr ActionCode ActionDouble = 3;
inline constexpr ActionCode ActionDoubleElseStand = 4;
inline constexpr ActionCode ActionSplit = 5;
/// Simulator engine only: split when doubling after a split is allowed, else hit.
inline constexpr ActionCode ActionSplitIfDASElseHit = 6;
/// In a chart: surrender, else hit.
inline constexpr ActionCode ActionSurrender = 7;
inline constexpr ActionCode ActionSurrenderElseStand = 8;
inline constexpr ActionCode ActionSurrenderElseSplit = 9;
