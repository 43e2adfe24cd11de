#pragma once
// The simulator's chart cells: one button per cell of the three strategy tables, laid out in
// their grids of hand columns and up-card rows with the captions of both, each cell in the
// colour every chart of the app gives its action (core/ChartActionStyle.h).

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "simulator/engine/SimStrategyChart.h"

/// The templates a grid is built from: a cell button with a child label, a column caption and
/// a row caption.
struct ChartCellTemplates {
  const engine::Object& cell;
  const engine::Object& columnCaption;
  const engine::Object& rowCaption;
};

/// Fills `grid` (its rectangle holds the cells only) with the cell buttons of `kind`, copies of
/// the cell template named H0..H109, S0..S79 or P0..P79, button i at row i mod 10 (up-cards 2 to
/// A, top to bottom) and column i div 10, each sized to its place less a gap; the column captions
/// stand above the grid and the row captions to its left. Returns the buttons in cell order.
std::vector<engine::Ref<engine::Button>> buildChartCells(engine::Object& grid, ChartKind kind,
                                                         const ChartCellTemplates& templates);

/// Shows `label` on a cell button, in the colour of its action.
void showCellLabel(engine::Button& cell, std::string_view label);

/// The label a cell button shows now ("" when it has none).
[[nodiscard]] std::string_view cellLabel(const engine::Button& cell);
