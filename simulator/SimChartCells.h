#pragma once
// The simulator's chart cells: one button per cell of the three strategy tables, laid out in
// their grids of hand columns and up-card rows with the captions of both, and the colours that
// tell the actions apart at a glance.

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "simulator/engine/SimStrategyChart.h"

/// Fills `grid` (its rectangle holds the cells only) with the cell buttons of `kind`, copies of
/// `cellTemplate` named H0..H109, S0..S79 or P0..P79, button i at row i mod 10 (up-cards 2 to A,
/// top to bottom) and column i div 10; copies of `captionTemplate` name the columns above the grid
/// and the rows to its left. Returns the buttons in cell order.
std::vector<engine::Ref<engine::Button>> buildChartCells(engine::Object& grid, ChartKind kind,
                                                         const engine::Object& cellTemplate,
                                                         const engine::Object& captionTemplate);

/// Shows `label` on a cell button, in the colour of its action.
void showCellLabel(engine::Button& cell, std::string_view label);

/// The label a cell button shows now ("" when it has none).
[[nodiscard]] std::string_view cellLabel(const engine::Button& cell);
