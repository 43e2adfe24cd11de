#include "simulator/engine/SimStrategyChart.h"

#include <charconv>

namespace {
constexpr ActionCode H = ActionHit, S = ActionStand, Dh = ActionDouble, Ds = ActionDoubleElseStand,
                     P = ActionSplit, Rh = ActionSurrender, Rs = ActionSurrenderElseStand,
                     Rp = ActionSurrenderElseSplit;

// The multi-deck, H17, double-after-split chart; the other variants differ in kVariantCells only.
constexpr std::array<std::array<ActionCode, 11>, 10> kHard{{
    {H, H, Dh, Dh, H, S, S, S, S, S, S},    // 2
    {H, Dh, Dh, Dh, H, S, S, S, S, S, S},   // 3
    {H, Dh, Dh, Dh, S, S, S, S, S, S, S},   // 4
    {H, Dh, Dh, Dh, S, S, S, S, S, S, S},   // 5
    {H, Dh, Dh, Dh, S, S, S, S, S, S, S},   // 6
    {H, H, Dh, Dh, H, H, H, H, H, S, S},    // 7
    {H, H, Dh, Dh, H, H, H, H, H, S, S},    // 8
    {H, H, Dh, Dh, H, H, H, H, Rh, S, S},   // 9
    {H, H, H, Dh, H, H, H, Rh, Rh, S, S},   // ten
    {H, H, H, Dh, H, H, H, Rh, Rh, Rs, S},  // ace
}};
constexpr std::array<std::array<ActionCode, 8>, 10> kSoft{{
    {H, H, H, H, H, Ds, S, S},        // 2
    {H, H, H, H, Dh, Ds, S, S},       // 3
    {H, H, Dh, Dh, Dh, Ds, S, S},     // 4
    {Dh, Dh, Dh, Dh, Dh, Ds, S, S},   // 5
    {Dh, Dh, Dh, Dh, Dh, Ds, Ds, S},  // 6
    {H, H, H, H, H, S, S, S},         // 7
    {H, H, H, H, H, S, S, S},         // 8
    {H, H, H, H, H, H, S, S},         // 9
    {H, H, H, H, H, H, S, S},         // ten
    {H, H, H, H, H, H, S, S},         // ace
}};
constexpr std::array<std::array<ActionCode, 8>, 10> kPair{{
    {P, P, H, P, P, P, P, P},   // 2
    {P, P, H, P, P, P, P, P},   // 3
    {P, P, H, P, P, P, P, P},   // 4
    {P, P, P, P, P, P, P, P},   // 5
    {P, P, P, P, P, P, P, P},   // 6
    {P, P, H, H, P, P, S, P},   // 7
    {H, H, H, H, H, P, P, P},   // 8
    {H, H, H, H, H, P, P, P},   // 9
    {H, H, H, H, H, P, S, P},   // ten
    {H, H, H, H, H, Rp, S, P},  // ace
}};

struct VariantCell {
  ChartKind kind;
  int row, column;
  // By variant: multi-deck H17 DAS, H17 no DAS, S17 DAS, S17 no DAS, then the same for two decks.
  std::array<ActionCode, 8> codes;
};
constexpr VariantCell kVariantCells[] = {
    {ChartKind::Hard, 0, 1, {H, H, H, H, Dh, Dh, Dh, Dh}},    // 9 against 2
    {ChartKind::Hard, 9, 3, {Dh, Dh, H, H, Dh, Dh, Dh, Dh}},  // 11 against A
    {ChartKind::Hard, 9, 7, {Rh, Rh, H, H, Rh, Rh, H, H}},    // 15 against A
    {ChartKind::Hard, 7, 8, {Rh, Rh, Rh, Rh, H, H, H, H}},    // 16 against 9
    {ChartKind::Hard, 9, 9, {Rs, Rs, S, S, Rs, Rs, S, S}},    // 17 against A
    {ChartKind::Soft, 2, 1, {H, H, H, H, Dh, Dh, H, H}},      // A3 against 4
    {ChartKind::Soft, 0, 5, {Ds, Ds, S, S, Ds, Ds, S, S}},    // A7 against 2
    {ChartKind::Soft, 4, 6, {Ds, Ds, S, S, Ds, Ds, S, S}},    // A8 against 6
    {ChartKind::Pair, 0, 0, {P, H, P, H, P, H, P, H}},        // 2,2 against 2
    {ChartKind::Pair, 1, 0, {P, H, P, H, P, H, P, H}},        // 2,2 against 3
    {ChartKind::Pair, 0, 1, {P, H, P, H, P, H, P, H}},        // 3,3 against 2
    {ChartKind::Pair, 1, 1, {P, H, P, H, P, H, P, H}},        // 3,3 against 3
    {ChartKind::Pair, 3, 2, {P, H, P, H, P, H, P, H}},        // 4,4 against 5
    {ChartKind::Pair, 4, 2, {P, H, P, H, P, H, P, H}},        // 4,4 against 6
    {ChartKind::Pair, 0, 3, {P, H, P, H, P, P, P, P}},        // 6,6 against 2
    {ChartKind::Pair, 5, 3, {H, H, H, H, P, H, P, H}},        // 6,6 against 7
    {ChartKind::Pair, 6, 4, {H, H, H, H, P, H, P, H}},        // 7,7 against 8
    {ChartKind::Pair, 9, 5, {Rp, Rp, P, P, Rp, Rp, P, P}},    // 8,8 against A
};

// Button i of a table stands for row i mod 10, column i div 10.
template <class Chart>
auto& cellOf(Chart& chart, ChartKind kind, int index) noexcept {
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

template <std::size_t Columns>
void fill(std::array<std::array<ActionCode, Columns>, 10>& table, ActionCode code) {
  for (auto& row : table) row.fill(code);
}
}  // namespace

SimStrategyChart SimStrategyChart::GenerateStrategyLists(bool S17Setting, bool DASSetting, bool AllHit,
                                                         bool AllStand, bool doubleDeck) {
  SimStrategyChart chart;
  if (AllHit || AllStand) {
    const ActionCode code = AllHit ? ActionHit : ActionStand;
    fill(chart.hardBSList, code);
    fill(chart.softBSList, code);
    fill(chart.pairBSList, code);
    return chart;
  }
  chart.hardBSList = kHard;
  chart.softBSList = kSoft;
  chart.pairBSList = kPair;
  // S17Setting true means the dealer hits soft 17.
  const int variant = (doubleDeck ? 4 : 0) + (S17Setting ? 0 : 2) + (DASSetting ? 0 : 1);
  for (const auto& cell : kVariantCells) {
    cellOf(chart, cell.kind, cell.column * kRows + cell.row) = cell.codes[variant];
  }
  return chart;
}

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
  if (error != std::errc() || end != last || index < 0 || index >= cellCount(kind)) return std::nullopt;

  // The cycle follows the label on the button; a pair cell also passes through P, Rs and Rp.
  const bool pair = kind == ChartKind::Pair;
  ActionCode code = ActionHit;
  if (shownLabel == "H") {
    code = ActionStand;
  } else if (shownLabel == "S") {
    code = ActionDouble;
  } else if (shownLabel == "Dh") {
    code = ActionDoubleElseStand;
  } else if (shownLabel == "Ds") {
    code = pair ? ActionSplit : ActionSurrender;
  } else if (shownLabel == "P") {
    code = ActionSurrender;
  } else if (shownLabel == "Rh") {
    code = pair ? ActionSurrenderElseStand : ActionHit;
  } else if (shownLabel == "Rs") {
    code = ActionSurrenderElseSplit;
  }
  cellOf(*this, kind, index) = code;
  return labelOf(code);
}
