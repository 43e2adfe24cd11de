#pragma once
// The simulator's strategy chart: three tables of action codes by dealer up-card row (2..9, ten,
// ace) and hand column: hard totals (8 or less, 9..17, 18 or more), soft totals A2..A9 and pairs
// 2,2 3,3 4,4 6,6 7,7 8,8 9,9 A,A (5,5 and tens play as hard totals). The best chart of each rule
// variant is the app's one basic strategy (core/cards); it also builds the all-hit and all-stand
// charts and takes the cell edits of a custom chart.

#include <array>
#include <optional>
#include <string_view>

#include "core/cards/ActionCode.h"

/// Which of the three tables a cell button belongs to (button names start with H, S or P).
enum class ChartKind { Hard, Soft, Pair };

class SimStrategyChart {
 public:
  static constexpr int kRows = 10;
  static constexpr int kHardColumns = 11;
  static constexpr int kSoftColumns = 8;
  static constexpr int kPairColumns = 8;

  std::array<std::array<ActionCode, kHardColumns>, kRows> hardBSList{};
  std::array<std::array<ActionCode, kSoftColumns>, kRows> softBSList{};
  std::array<std::array<ActionCode, kPairColumns>, kRows> pairBSList{};

  /// A new chart: every cell H with `AllHit`, else every cell S with `AllStand`, else the best
  /// chart for the variant (H17 when `S17Setting` is true, double after split, two decks).
  [[nodiscard]] static SimStrategyChart GenerateStrategyLists(bool S17Setting, bool DASSetting, bool AllHit,
                                                              bool AllStand, bool doubleDeck);

  /// The chart of preset button `num` (0..9); no chart for any other number.
  [[nodiscard]] static std::optional<SimStrategyChart> preset(int num);

  /// Cell buttons per table: 110, 80 and 80; button i stands for row i mod 10, column i div 10.
  [[nodiscard]] static int cellCount(ChartKind kind) noexcept;

  /// The code of cell button `index` of `kind`.
  [[nodiscard]] ActionCode cell(ChartKind kind, int index) const noexcept;
  void setCell(ChartKind kind, int index, ActionCode code) noexcept;

  /// The label a cell button shows for `code`: H, S, Dh, Ds, P, Rh, Rs, Rp ("Rp" for any code
  /// without a label of its own).
  [[nodiscard]] static std::string_view labelOf(ActionCode code) noexcept;

  /// A press on the cell button named `type` (H0..H109, S0..S79, P0..P79) that shows
  /// `shownLabel`: moves the cell one step along its cycle, which follows the label, and returns
  /// the label to show. A name that names no cell changes nothing and returns nothing.
  std::optional<std::string_view> BSButtonPress(std::string_view type, std::string_view shownLabel);

  friend bool operator==(const SimStrategyChart&, const SimStrategyChart&) = default;
};
