/*
 * Builds the buttons and captions of a strategy chart and reads or changes the label on a cell.
 * buildChartCells divides the grid's rectangle evenly, clones the cell template once per index,
 * then clones the caption template along the top and left edges. showCellLabel and cellLabel work
 * on the child Text of such a button, so the displayed text itself holds the cell's label.
 */
#include "simulator/SimChartCells.h"

#include <array>
#include <string>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kRows = SimStrategyChart::kRows;
constexpr std::array<const char*, kRows> kUpCards = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "A"};
constexpr std::array<const char*, SimStrategyChart::kHardColumns> kHardColumns = {
    "≤8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "≥18"};
constexpr std::array<const char*, SimStrategyChart::kSoftColumns> kSoftColumns = {"A2", "A3", "A4", "A5",
                                                                                  "A6", "A7", "A8", "A9"};
// There is no column for 55 or for tens, so pair column 3 is "66". The order matters: a cell's
// column is its index divided by kRows, and the caption is looked up by that column.
constexpr std::array<const char*, SimStrategyChart::kPairColumns> kPairColumns = {"22", "33", "44", "66",
                                                                                  "77", "88", "99", "AA"};

std::vector<const char*> columnCaptions(ChartKind kind) {
  switch (kind) {
    case ChartKind::Hard:
      return {kHardColumns.begin(), kHardColumns.end()};
    case ChartKind::Soft:
      return {kSoftColumns.begin(), kSoftColumns.end()};
    case ChartKind::Pair:
      break;
  }
  return {kPairColumns.begin(), kPairColumns.end()};
}

char letterOf(ChartKind kind) {
  switch (kind) {
    case ChartKind::Hard:
      return 'H';
    case ChartKind::Soft:
      return 'S';
    case ChartKind::Pair:
      break;
  }
  return 'P';
}

// The clone is returned so that the caller can still size it, as the column captions do.
engine::Object& caption(engine::Object& grid, const engine::Object& captionTemplate, const std::string& text,
                        float x, float y) {
  engine::Object* o = engine::world().instantiate(captionTemplate, &grid);
  o->localPosition = {x, y, 0};
  if (auto* t = o->getInChildren<engine::Text>()) t->text = text;
  return *o;
}

// Chart colours: hit grey, stand gold, doubles green, splits blue, surrenders red.
engine::Color colourOf(std::string_view label) {
  if (label == "H") return {0.86f, 0.87f, 0.88f, 1};
  if (label == "S") return {0.98f, 0.84f, 0.32f, 1};
  if (label == "Dh" || label == "Ds") return {0.45f, 0.80f, 0.42f, 1};
  if (label == "P") return {0.50f, 0.70f, 0.98f, 1};
  // Every label not matched above ends up red, an empty one included.
  return {0.95f, 0.50f, 0.48f, 1};
}
}  // namespace

std::vector<engine::Ref<engine::Button>> buildChartCells(engine::Object& grid, ChartKind kind,
                                                         const engine::Object& cellTemplate,
                                                         const engine::Object& captionTemplate) {
  const std::vector<const char*> columns = columnCaptions(kind);
  const int count = SimStrategyChart::cellCount(kind);
  const float cellW = grid.size.x / static_cast<float>(columns.size());
  const float cellH = grid.size.y / kRows;
  const float left = -grid.size.x / 2, top = grid.size.y / 2;

  std::vector<engine::Ref<engine::Button>> cells;
  cells.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Cells run down a column before moving right: index 23 is row 3 of column 2, the up-card "5"
    // in the third column.
    const int row = i % kRows, column = i / kRows;
    engine::Object* cell = engine::world().instantiate(cellTemplate, &grid);
    cell->setName(letterOf(kind) + std::to_string(i));
    // The added 0.5 aims at the middle of the cell: with 11 columns in a width of 1100, column 0
    // is centred at -550 + 50 = -500.
    cell->localPosition = {left + (static_cast<float>(column) + 0.5f) * cellW,
                           top - (static_cast<float>(row) + 0.5f) * cellH, 0};
    cells.push_back(cell->getRef<engine::Button>());
  }
  for (std::size_t c = 0; c < columns.size(); ++c)
    caption(grid, captionTemplate, columns[c], left + (static_cast<float>(c) + 0.5f) * cellW,
            top + captionTemplate.size.y / 2)
        .size.x = cellW;
  for (int r = 0; r < kRows; ++r)
    caption(grid, captionTemplate, kUpCards[static_cast<std::size_t>(r)], left - captionTemplate.size.x / 2,
            top - (static_cast<float>(r) + 0.5f) * cellH);
  return cells;
}

void showCellLabel(engine::Button& cell, std::string_view label) {
  if (auto* text = cell.object().getInChildren<engine::Text>()) text->text = std::string(label);
  if (auto* image = cell.object().get<engine::Image>()) image->color = colourOf(label);
}

std::string_view cellLabel(const engine::Button& cell) {
  const auto* text = cell.object().getInChildren<engine::Text>();
  // The view points into the Text's own string, so it holds only until that label changes or is
  // destroyed. Copy it to keep it longer.
  return text ? std::string_view(text->text) : std::string_view();
}
