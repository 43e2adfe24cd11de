#include "table/StrategyChartPictures.h"

std::vector<std::string> strategyChartPictureNames() {
  std::vector<std::string> names;
  for (const char* decks : {"", "DD_"})
    for (const char* soft17 : {"H17", "S17"})
      for (const char* das : {"_DAS", "_NoDAS"})
        for (const char* surrender : {"_Surr", "_NoSurr"})
          names.push_back(std::string("Chart_") + decks + soft17 + das + surrender);
  return names;
}

std::vector<std::string> indexChartPictureNames() {
  return {"Top22_H17",         "Top22_S17",    "Full_Surrenders",  "Full_S17_Surrenders", "Full_Splits",
          "Full_NoDAS_Splits", "Full_Doubles", "Full_S17_Doubles", "Full_Stands",         "Full_S17_Stands"};
}

void registerStrategyChartPictures(engine::PictureLibrary& library) {
  // Until the charts are drawn from the strategy tables each name holds a blank sheet, so the
  // scenes can bind their viewers to the final names.
  engine::PictureSpec blank{1200, 900, {}};
  blank.rect(0, 0, 1200, 900, {1, 1, 1, 1});
  for (const auto& name : strategyChartPictureNames()) library.add(name, blank);
  for (const auto& name : indexChartPictureNames()) library.add(name, blank);
}
