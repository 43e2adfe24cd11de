/*
 * Fills a grid object with one button per chart cell, plus captions above the columns and left of
 * the rows. Cells are numbered down each column, and that number ties together a cell's position,
 * its name and its place in the returned list. Afterwards a cell's label is written and read
 * through its child text, which is the only place this code keeps it, and the cell's colour is
 * worked out from the label each time it is written.
 */
#include "simulator/SimChartCells.h"

#include <array>
#include <string>

#include "core/ChartActionStyle.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kRows = SimStrategyChart::kRows;
// Space between neighbouring cells, in layout units.
constexpr float kCellGap = 4;
// Entry r captions row r, so the order must match the row part of a cell's number.
constexpr std::array<const char*, kRows> kUpCards = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "A"};
// The hands as the app's other charts name them.
constexpr std::array<const char*, SimStrategyChart::kHardColumns> kHardColumns = {
    "≤8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18+"};
constexpr std::array<const char*, SimStrategyChart::kSoftColumns> kSoftColumns = {"A,2", "A,3", "A,4", "A,5",
                                                                                  "A,6", "A,7", "A,8", "A,9"};
// There is no column for 5,5 or for a pair of tens, so a column's index is not the card's rank
// less two after 4,4.
constexpr std::array<const char*, SimStrategyChart::kPairColumns> kPairColumns = {"2,2", "3,3", "4,4", "6,6",
                                                                                  "7,7", "8,8", "9,9", "A,A"};
// Every code a cell can show a label for; any other shows as "Rp".
constexpr std::array<ActionCode, 8> kLabelledCodes = {ActionHit,
                                                      ActionStand,
                                                      ActionDouble,
                                                      ActionDoubleElseStand,
                                                      ActionSplit,
                                                      ActionSurrender,
                                                      ActionSurrenderElseStand,
                                                      ActionSurrenderElseSplit};

// Pair leaves the switch and takes the return after it, so a value is returned on every path.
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

// Sizes an object and the children that fill it (a cell's label, a caption's text).
void setSize(engine::Object& o, engine::Vec2 size) {
  // Reaches direct children only; anything deeper keeps its own size.
  o.size = size;
  for (engine::Object* child : o.children()) child->size = size;
}

// The x and y are the caption's position within the grid; the height stays the template's.
void caption(engine::Object& grid, const engine::Object& captionTemplate, const std::string& text, float x,
             float y, float width) {
  engine::Object* o = engine::world().instantiate(captionTemplate, &grid);
  o->localPosition = {x, y, 0};
  setSize(*o, {width, captionTemplate.size.y});
  if (auto* t = o->getInChildren<engine::Text>()) t->text = text;
}

// The shared style of the action a label stands for: the editor's "Dh" is the charts' "D".
const ChartActionStyle& styleOf(std::string_view label) {
  // Labels are compared, not codes, so the first code whose label matches decides the style. A
  // label that matches none gets the style of the last code in the list.
  for (ActionCode code : kLabelledCodes)
    if (SimStrategyChart::labelOf(code) == label) return chartCellStyle(code, true);
  return chartCellStyle(ActionSurrenderElseSplit, true);
}
}  // namespace

std::vector<engine::Ref<engine::Button>> buildChartCells(engine::Object& grid, ChartKind kind,
                                                         const ChartCellTemplates& templates) {
  const std::vector<const char*> columns = columnCaptions(kind);
  // The placing below counts on this being kRows times the number of captions, 110 for the 11 hard
  // columns; more cells would run past the grid's right edge.
  const int count = SimStrategyChart::cellCount(kind);
  const float cellW = grid.size.x / static_cast<float>(columns.size());
  const float cellH = grid.size.y / kRows;
  // Positions are measured from the grid's centre, with y growing upwards.
  const float left = -grid.size.x / 2, top = grid.size.y / 2;

  std::vector<engine::Ref<engine::Button>> cells;
  cells.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Cell 23 is row 3 of column 2: in the hard chart, a 10 against a 5, named "H23".
    const int row = i % kRows, column = i / kRows;
    engine::Object* cell = engine::world().instantiate(templates.cell, &grid);
    cell->setName(letterOf(kind) + std::to_string(i));
    // The half step lands on the cell's centre: with a grid 1100 wide and 11 columns, column 2
    // lies at -550 + 2.5 * 100 = -300.
    cell->localPosition = {left + (static_cast<float>(column) + 0.5f) * cellW,
                           top - (static_cast<float>(row) + 0.5f) * cellH, 0};
    // The cell stays centred in its slot, so half the gap falls on each side and neighbours stand
    // a full gap apart.
    setSize(*cell, {cellW - kCellGap, cellH - kCellGap});
    if (auto* label = cell->getInChildren<engine::Text>()) label->color = kChartActionInk;
    // Pushed in number order, so entry i of the result is cell i.
    cells.push_back(cell->getRef<engine::Button>());
  }
  // Half the caption's height above the top edge puts its lower side on the grid's border.
  for (std::size_t c = 0; c < columns.size(); ++c)
    caption(grid, templates.columnCaption, columns[c], left + (static_cast<float>(c) + 0.5f) * cellW,
            top + templates.columnCaption.size.y / 2, cellW);
  // Row captions likewise end at the left edge, each level with the centre of its row.
  for (int r = 0; r < kRows; ++r)
    caption(grid, templates.rowCaption, kUpCards[static_cast<std::size_t>(r)],
            left - templates.rowCaption.size.x / 2, top - (static_cast<float>(r) + 0.5f) * cellH,
            templates.rowCaption.size.x);
  return cells;
}

void showCellLabel(engine::Button& cell, std::string_view label) {
  // The text is copied, so the caller's view need not outlive the call. A cell without a text or
  // an image skips that half.
  if (auto* text = cell.object().getInChildren<engine::Text>()) text->text = std::string(label);
  if (auto* image = cell.object().get<engine::Image>()) image->color = styleOf(label).colour;
}

std::string_view cellLabel(const engine::Button& cell) {
  const auto* text = cell.object().getInChildren<engine::Text>();
  // The view points into the text component's own string: copy it if it must outlast a label
  // change or the cell.
  return text ? std::string_view(text->text) : std::string_view();
}
