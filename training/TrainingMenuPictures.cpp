#include "training/TrainingMenuPictures.h"

#include "table/ChartActionStyles.h"

namespace {
// One row per action: its coloured cell with the letters, then what the letters mean.
engine::PictureSpec chartLegend() {
  constexpr float kRow = 112, kCellW = 170, kCellH = 92;
  engine::PictureSpec p{1500, static_cast<int>(kRow * kChartActionStyles.size()), {}};
  float y = kRow / 2;
  for (const ChartActionStyle& style : kChartActionStyles) {
    p.roundedRect(10, y - kCellH / 2, kCellW, kCellH, 14, style.colour);
    p.text(style.letters, 10 + kCellW / 2, y, 58, {0.08f, 0.08f, 0.1f, 1}, engine::Font::SansBold);
    p.text(style.meaning, 230, y, 52, {0.96f, 0.96f, 0.96f, 1}, engine::Font::Sans, -1);
    y += kRow;
  }
  return p;
}
}  // namespace

void registerTrainingMenuPictures(engine::PictureLibrary& library) {
  library.add("chart_legend", chartLegend());
}
