#pragma once
// The strategy-chart and index-chart pictures that the table's viewers, the training menu's
// charts and the basic-strategy drill show, one per chart variant and surrender rule and one per
// index set and tab. They are drawn from the same tables the table advises by, so a chart and the
// advice never disagree; each action's letter and colour come from ChartActionStyle.h.

#include <optional>
#include <string>
#include <vector>

#include "core/cards/BasicStrategyChart.h"
#include "engine/Picture.h"
#include "table/IndexPlays.h"

/// The names of the sixteen basic-strategy chart pictures: "Chart_" [ "DD_" for two decks ]
/// ( "H17" | "S17" ) ( "_DAS" | "_NoDAS" ) ( "_Surr" | "_NoSurr" ), in that order of nesting
/// (multi-deck first, then H17, DAS and surrender before their opposites).
[[nodiscard]] std::vector<std::string> strategyChartPictureNames();
/// The names of the ten index-chart pictures: "Top22_H17", "Top22_S17" and the full charts'
/// tabs "Full_Surrenders", "Full_S17_Surrenders", "Full_Splits", "Full_NoDAS_Splits",
/// "Full_Doubles", "Full_S17_Doubles", "Full_Stands", "Full_S17_Stands".
[[nodiscard]] std::vector<std::string> indexChartPictureNames();
/// The legend of every basic-strategy chart: each action's colour, letter and meaning.
inline constexpr const char* kChartLegendPicture = "Chart_Legend";

/// Where a chart picture shows one hand against one dealer up-card, in picture pixels (origin
/// top-left). A basic-strategy chart's sections are hard totals, soft totals and pairs; an index
/// chart's are its tables in the order surrenders, splits, doubles, stands (and, on the top-22
/// charts, insurance).
struct ChartCellPlace {
  int section = 0;
  IndexHand hand;
  int up = 2;
  float x = 0, y = 0, w = 0, h = 0;
};

/// A chart picture with the places of its sections and cells, for viewers that scroll to a
/// section and for checks against the tables.
struct ChartPicture {
  struct Section {
    float top, bottom;
  };
  engine::PictureSpec spec;
  std::vector<Section> sections;
  std::vector<ChartCellPlace> cells;
  /// The top-22 charts' insurance play, against the ace, in a section after the four tables.
  std::optional<ChartCellPlace> insurance;
  /// The cell of a hand against an up-card (in `section`, or the first one showing it).
  [[nodiscard]] const ChartCellPlace* cell(IndexHand hand, int up, int section = -1) const;
};

/// The basic-strategy chart of a rule variant, its surrender cells resolved for `surrender`.
/// Its sections lie where the drill's chart viewer scrolls to them: a window 0.62 times the
/// picture's width tall shows the hard totals at the vertical position 0.89, the soft totals at
/// 0.44 and the pairs with the key at 0.
[[nodiscard]] ChartPicture strategyChartPicture(ChartVariant variant, bool surrender);
/// One of the ten index-chart pictures by name; an unknown name gives an empty picture.
[[nodiscard]] ChartPicture indexChartPicture(const std::string& name);

/// Adds every chart picture and the legend to the library.
void registerStrategyChartPictures(engine::PictureLibrary& library);
