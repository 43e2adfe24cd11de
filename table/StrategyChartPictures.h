#pragma once
// The strategy-chart and index-chart pictures that the table's viewers and the training menu's
// charts show, one per chart variant and surrender rule and one per index set and tab. They are
// drawn from the same tables the table advises by, so a chart and the advice never disagree.

#include <string>
#include <vector>

#include "engine/Picture.h"

/// The names of the sixteen basic-strategy chart pictures: "Chart_" [ "DD_" for two decks ]
/// ( "H17" | "S17" ) ( "_DAS" | "_NoDAS" ) ( "_Surr" | "_NoSurr" ).
[[nodiscard]] std::vector<std::string> strategyChartPictureNames();
/// The names of the ten index-chart pictures: "Top22_H17", "Top22_S17" and the full charts'
/// tabs "Full_Surrenders", "Full_S17_Surrenders", "Full_Splits", "Full_NoDAS_Splits",
/// "Full_Doubles", "Full_S17_Doubles", "Full_Stands", "Full_S17_Stands".
[[nodiscard]] std::vector<std::string> indexChartPictureNames();

/// Adds every chart picture to the library.
void registerStrategyChartPictures(engine::PictureLibrary& library);
