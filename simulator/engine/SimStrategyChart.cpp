/*
 * Builds and edits the simulator's three action tables. Charts come either from one uniform code
 * or from the shared basic strategy, and the presets are fixed argument sets for the same builder.
 * Cell access by button number goes through cellOf, which keeps the numbering in one place for
 * reads, writes and button presses. A press parses the button's name, takes the next code from the
 * label shown and stores it.
 */
#include "simulator/engine/SimStrategyChart.h"

#include <charconv>

#include "core/cards/BasicStrategyChart.h"

namespace {
// Button i of a table stands for row i mod 10, column i div 10.
template <class Chart>
auto& cellOf(Chart& chart, ChartKind kind, int index) noexcept {
  // Numbers run down a column first: hard button 37 is row 7, column 3, which is a total of 11
  // against a dealer 9. There is no range check, so the index must lie from 0 to cellCount(kind) -
  // 1.
  const int row = index % SimStrategyChart::kRows;
  const int column = index / SimStrategyChart::kRows;
  switch (kind) {
    case ChartKind::Hard:
      return chart.hardBSList[row][column];
    case ChartKind::Soft:
      return chart.softBSList[row][column];
    default:
      return chart.pairBSList[row][column];
  }
}

// The width is deduced, so one function serves the hard table of 11 columns and the others of 8.
template <std::size_t Columns>
void fill(std::array<std::array<ActionCode, Columns>, 10>& table, ActionCode code) {
  for (auto& row : table) row.fill(code);
}
}  // namespace

SimStrategyChart SimStrategyChart::GenerateStrategyLists(bool S17Setting, bool DASSetting, bool AllHit,
                                                         bool AllStand, bool doubleDeck) {
  SimStrategyChart chart;
  // AllHit wins when both flags are set, and the rule flags then have no effect.
  if (AllHit || AllStand) {
    const ActionCode code = AllHit ? ActionHit : ActionStand;
    fill(chart.hardBSList, code);
    fill(chart.softBSList, code);
    fill(chart.pairBSList, code);
    return chart;
  }
  // S17Setting true means the dealer hits soft 17.
  const StrategyChart best = basicStrategyChart({doubleDeck, S17Setting, DASSetting});
  chart.hardBSList = best.hard;
  chart.softBSList = best.soft;
  chart.pairBSList = best.pair;
  return chart;
}

// Presets 6 to 9 repeat the rule pairs of 0 to 3 for two decks; 4 is all hit and 5 all stand.
std::optional<SimStrategyChart> SimStrategyChart::preset(int num) {
  switch (num) {
    case 0:
      return GenerateStrategyLists(true, true, false, false, false);
    case 1:
      return GenerateStrategyLists(true, false, false, false, false);
    case 2:
      return GenerateStrategyLists(false, true, false, false, false);
    case 3:
      return GenerateStrategyLists(false, false, false, false, false);
    case 4:
      return GenerateStrategyLists(false, false, true, false, false);
    case 5:
      return GenerateStrategyLists(false, false, false, true, false);
    case 6:
      return GenerateStrategyLists(true, true, false, false, true);
    case 7:
      return GenerateStrategyLists(true, false, false, false, true);
    case 8:
      return GenerateStrategyLists(false, true, false, false, true);
    case 9:
      return GenerateStrategyLists(false, false, false, false, true);
    default:
      return std::nullopt;
  }
}

int SimStrategyChart::cellCount(ChartKind kind) noexcept {
  // Pairs share the soft width because both tables have 8 columns; if one width changes, this
  // needs a case of its own.
  return kRows * (kind == ChartKind::Hard ? kHardColumns : kSoftColumns);
}

ActionCode SimStrategyChart::cell(ChartKind kind, int index) const noexcept {
  return cellOf(*this, kind, index);
}

void SimStrategyChart::setCell(ChartKind kind, int index, ActionCode code) noexcept {
  cellOf(*this, kind, index) = code;
}

std::string_view SimStrategyChart::labelOf(ActionCode code) noexcept {
  switch (code) {
    case ActionHit:
      return "H";
    case ActionStand:
      return "S";
    case ActionDouble:
      return "Dh";
    case ActionDoubleElseStand:
      return "Ds";
    case ActionSplit:
      return "P";
    case ActionSurrender:
      return "Rh";
    case ActionSurrenderElseStand:
      return "Rs";
    default:
      return "Rp";
  }
}

std::optional<std::string_view> SimStrategyChart::BSButtonPress(std::string_view type,
                                                                std::string_view shownLabel) {
  // A name needs its letter and at least one digit.
  if (type.size() < 2) return std::nullopt;
  ChartKind kind;
  switch (type[0]) {
    case 'H':
      kind = ChartKind::Hard;
      break;
    case 'S':
      kind = ChartKind::Soft;
      break;
    case 'P':
      kind = ChartKind::Pair;
      break;
    default:
      return std::nullopt;
  }
  int index = -1;
  const char* first = type.data() + 1;
  const char* last = type.data() + type.size();
  const auto [end, error] = std::from_chars(first, last, index);
  // The whole rest of the name must be the number: "H12x" stops before the end, "S80" is past the
  // 80 soft cells, and a number too large for an int sets the error. All are turned away before
  // the chart is touched.
  if (error != std::errc() || end != last || index < 0 || index >= cellCount(kind)) return std::nullopt;

  // The cycle follows the label on the button; a pair cell also passes through P, Rs and Rp.
  const bool pair = kind == ChartKind::Pair;
  // Stays in force for "Rp" and for any unknown label, which closes the cycle back at H.
  ActionCode code = ActionHit;
  if (shownLabel == "H") {
    code = ActionStand;
  } else if (shownLabel == "S") {
    code = ActionDouble;
  } else if (shownLabel == "Dh") {
    code = ActionDoubleElseStand;
  } else if (shownLabel == "Ds") {
    // Hard and soft cells skip the split codes: H, S, Dh, Ds, Rh, then H again.
    code = pair ? ActionSplit : ActionSurrender;
  } else if (shownLabel == "P") {
    code = ActionSurrender;
  } else if (shownLabel == "Rh") {
    code = pair ? ActionSurrenderElseStand : ActionHit;
  } else if (shownLabel == "Rs") {
    code = ActionSurrenderElseSplit;
  }
  // The code stored before is never read, so a label that is out of step with the cell decides the
  // result.
  cellOf(*this, kind, index) = code;
  return labelOf(code);
}
