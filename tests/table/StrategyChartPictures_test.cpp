// The chart pictures are drawn from the strategy tables: painted without a window, each cell
// shows the colour of the action the tables give it, the top-22 charts show insurance at the
// table's count, and every named picture is drawn.
#include "table/StrategyChartPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ChartActionStyle.h"
#include "engine/sdl/PictureRasterizer.h"

namespace {
using engine::Color;
using engine::Shape;

// Hard and soft hands are named by total, pairs by the value of one card with the ace as 11. So
// pair(8) and hard(16) are different rows although both add up to 16.
constexpr IndexHand hard(int total) { return {IndexRowKind::Hard, total}; }
constexpr IndexHand soft(int total) { return {IndexRowKind::Soft, total}; }
constexpr IndexHand pair(int value) { return {IndexRowKind::Pair, value}; }

// Painted small and without fonts: the letters are left out, so a cell's middle shows its colour.
constexpr float kScale = 0.25f;
engine::sdl::RasterImage paint(const ChartPicture& picture) {
  return engine::sdl::PictureRasterizer(nullptr).rasterize(picture.spec, kScale);
}

// Reads red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; the top byte is not
// compared. A channel may be off by 2 to allow for rounding: 0.5 becomes 128 and accepts 126 to
// 130.
bool sameColour(std::uint32_t pixel, Color c) {
  const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xffu); };
  const auto near = [](int have, float want) {
    return std::abs(have - static_cast<int>(std::lround(want * 255))) <= 2;
  };
  return near(channel(16), c.r) && near(channel(8), c.g) && near(channel(0), c.b);
}

// The pixel at a point of a cell, from its left edge and top as fractions of its size.
std::uint32_t pixelIn(const engine::sdl::RasterImage& image, const ChartCellPlace& cell, float across = 0.5f,
                      float down = 0.5f) {
  // Cell places are in the picture's own units, so the scale used for painting is applied after
  // the fraction. A cell at x 100 and 40 wide has its middle at 120, which is pixel 30 at a scale
  // of 0.25.
  return image.at(static_cast<int>((cell.x + cell.w * across) * kScale),
                  static_cast<int>((cell.y + cell.h * down) * kScale));
}

const ChartActionStyle& style(const char* letter) {
  // The letter is made a string first, because comparing two char pointers would compare addresses
  // and not text.
  for (const auto& s : kChartActionStyles)
    if (std::string(s.letter) == letter) return s;
  // The failure is recorded, and the first style is returned only because the function must return
  // a reference to something.
  ADD_FAILURE() << "no style " << letter;
  return kChartActionStyles[0];
}

std::vector<std::string> textsOf(const engine::PictureSpec& spec) {
  std::vector<std::string> out;
  for (const Shape& s : spec.shapes)
    if (s.kind == Shape::Kind::Text) out.push_back(s.text);
  return out;
}
bool hasText(const engine::PictureSpec& spec, const std::string& text) {
  for (const auto& t : textsOf(spec))
    if (t == text) return true;
  return false;
}
}  // namespace

// A surrender cell names its fallback in its second letter: "Rh" becomes H, "Rs" becomes S and
// "Rp" becomes P on a chart without surrender. Cells that do not surrender must look the same on
// both charts.
TEST(StrategyChartPicturesTest, CellsShowTheChartsActionsResolvedForTheSurrenderRule) {
  struct Case {
    ChartVariant variant;
    IndexHand hand;
    int up;
    const char* withSurrender;
    const char* withoutSurrender;
  };
  // The two variants differ in all three flags, so a cell taken from the wrong chart shows up:
  // hard 17 against an ace is "Rs" on the first and S on the second.
  const ChartVariant multiH17{false, true, true}, twoS17NoDAS{true, false, false};
  const Case cases[] = {
      {multiH17, hard(16), 10, "Rh", "H"},   {multiH17, hard(17), 11, "Rs", "S"},
      {multiH17, pair(8), 11, "Rp", "P"},    {multiH17, soft(18), 2, "Ds", "Ds"},
      {multiH17, soft(19), 6, "Ds", "Ds"},   {multiH17, hard(11), 11, "D", "D"},
      {multiH17, hard(8), 6, "H", "H"},      {multiH17, hard(18), 7, "S", "S"},
      {multiH17, pair(5), 9, "D", "D"},      {multiH17, pair(10), 6, "S", "S"},
      {multiH17, pair(11), 11, "P", "P"},    {multiH17, pair(9), 7, "S", "S"},
      {twoS17NoDAS, hard(9), 2, "D", "D"},   {twoS17NoDAS, hard(16), 9, "H", "H"},
      {twoS17NoDAS, hard(17), 11, "S", "S"}, {twoS17NoDAS, pair(6), 2, "P", "P"},
      {twoS17NoDAS, pair(2), 3, "H", "H"},   {twoS17NoDAS, soft(18), 2, "S", "S"},
  };
  for (const bool surrender : {true, false}) {
    // Each chart is built and painted once for a surrender setting and then shared by all its
    // cases. The pictures stay in scope while the cell pointers taken from them are in use.
    const ChartPicture h17 = strategyChartPicture(multiH17, surrender);
    const ChartPicture two = strategyChartPicture(twoS17NoDAS, surrender);
    const auto paintedH17 = paint(h17), paintedTwo = paint(two);
    for (const Case& c : cases) {
      const bool isTwo = c.variant == twoS17NoDAS;
      const ChartCellPlace* cell = (isTwo ? two : h17).cell(c.hand, c.up);
      // Stops the test before a missing cell is dereferenced.
      ASSERT_NE(cell, nullptr);
      const char* letter = surrender ? c.withSurrender : c.withoutSurrender;
      EXPECT_TRUE(sameColour(pixelIn(isTwo ? paintedTwo : paintedH17, *cell), style(letter).colour))
          << (isTwo ? "two decks" : "multi-deck") << (surrender ? " with" : " without") << " surrender, hand "
          << static_cast<int>(c.hand.kind) << "/" << c.hand.value << " v " << c.up << ": want " << letter;
    }
  }
}

// Compares the painted cell with the table's own data, so the colours are not typed out here. Each
// case must name the set and table that its picture is drawn from.
TEST(StrategyChartPicturesTest, IndexCellsShowEachCountRangeInItsActionsColour) {
  struct Case {
    const char* picture;
    int set;
    IndexTable table;
    IndexHand hand;
    int up;
  };
  const Case cases[] = {
      {"Full_Surrenders", IndexSetFull, IndexTable::Surrenders, hard(14), 11},  // H, R, S
      {"Full_Surrenders", IndexSetFull, IndexTable::Surrenders, hard(16), 8},   // R
      {"Full_S17_Surrenders", IndexSetFullS17, IndexTable::Surrenders, hard(15), 11},
      {"Full_Splits", IndexSetFull, IndexTable::Splits, pair(2), 2},             // H <= -3
      {"Full_NoDAS_Splits", IndexSetFullNoDAS, IndexTable::Splits, pair(2), 2},  // P >= 7
      {"Full_Doubles", IndexSetFull, IndexTable::Doubles, soft(18), 3},
      {"Full_S17_Doubles", IndexSetFullS17, IndexTable::Doubles, soft(19), 6},
      {"Full_Stands", IndexSetFull, IndexTable::Stands, hard(16), 10},
      {"Top22_H17", IndexSetTop22, IndexTable::Surrenders, hard(15), 10},  // H, R
      {"Top22_S17", IndexSetTop22S17, IndexTable::Doubles, hard(11), 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + ", up-card " + std::to_string(c.up));
    const ChartPicture picture = indexChartPicture(c.picture);
    const auto painted = paint(picture);
    const IndexCell* data = indexCell(c.set, c.table, c.hand, c.up);
    ASSERT_NE(data, nullptr);
    // A top-22 chart shows all four tables; a full chart's tab one.
    const int section = std::string(c.picture).starts_with("Top22") ? static_cast<int>(c.table) : 0;
    // The section tells apart the same hand and up-card in different tables of one picture.
    const ChartCellPlace* cell = picture.cell(c.hand, c.up, section);
    ASSERT_NE(cell, nullptr);
    for (int i = 0; i < data->count; ++i) {
      const ActionCode action = data->parts[static_cast<std::size_t>(i)].action;
      // The count ranges are stacked from top to bottom in bands of equal height, and this is the
      // middle of band i. With three ranges the samples lie at 1/6, 1/2 and 5/6 of the cell's
      // height.
      const float down = (static_cast<float>(i) + 0.5f) / static_cast<float>(data->count);
      EXPECT_TRUE(sameColour(pixelIn(painted, *cell, 0.1f, down), indexActionStyle(action).colour))
          << "range " << i << " should be action " << action;
    }
  }
  // Where a set has no play the cell shows no action's colour.
  const ChartPicture stands = indexChartPicture("Full_Stands");
  // Hard 12 against 7 has a place on the chart but no entry in the table.
  const ChartCellPlace* blank = stands.cell(hard(12), 7);
  ASSERT_NE(blank, nullptr);
  // Makes sure that the table really has no play here. If one were added, this would stop the test
  // and ask for another example cell.
  ASSERT_EQ(indexCell(IndexSetFull, IndexTable::Stands, hard(12), 7), nullptr);
  const auto pixel = pixelIn(paint(stands), *blank);
  for (const auto& s : kChartActionStyles) EXPECT_FALSE(sameColour(pixel, s.colour)) << s.letter;
}

TEST(StrategyChartPicturesTest, TheTop22ChartsShowInsuranceAtTheCountTheTablePlays) {
  // The escape is the "greater than or equal" sign. The text is built from the style and count
  // constants, so a changed count is followed here without an edit.
  const std::string play =
      std::string(kInsuranceStyle.letter) + " \u2265 " + std::to_string(kInsuranceTrueCount);
  for (const auto& [name, set] : {std::pair{"Top22_H17", IndexSetTop22}, {"Top22_S17", IndexSetTop22S17}}) {
    SCOPED_TRACE(name);
    const ChartPicture picture = indexChartPicture(name);
    ASSERT_TRUE(picture.insurance.has_value());
    EXPECT_EQ(picture.insurance->up, 11) << "insurance is offered against an ace only";
    EXPECT_EQ(picture.insurance->section, 4) << "after the four tables";
    EXPECT_EQ(picture.sections.size(), 5u);
    EXPECT_TRUE(sameColour(pixelIn(paint(picture), *picture.insurance), kInsuranceStyle.colour));
    EXPECT_TRUE(hasText(picture.spec, play));
    // Insurance makes the 22: every cell of the set's four tables, and insurance.
    int plays = 1;
    // The count starts at 1 for insurance, so the four tables must hold 21 cells between them. A
    // cell counts once, however many count ranges it has.
    for (const IndexTable table :
         {IndexTable::Surrenders, IndexTable::Splits, IndexTable::Doubles, IndexTable::Stands})
      for (const IndexHand& hand : indexRows(set, table))
        for (int up = 2; up <= 11; ++up) plays += indexCell(set, table, hand, up) ? 1 : 0;
    EXPECT_EQ(plays, 22);
  }
  // If insurance shared a colour with an action, the colour check above could not tell the two
  // apart.
  for (const auto& s : kChartActionStyles) EXPECT_FALSE(kInsuranceStyle.colour == s.colour) << s.letter;
  EXPECT_FALSE(indexChartPicture("Full_Stands").insurance.has_value()) << "a full chart's tab is one table";
}

TEST(StrategyChartPicturesTest, EveryNamedPictureIsDrawnAndTitledWithItsRules) {
  engine::PictureLibrary library;
  registerStrategyChartPictures(library);
  std::vector<std::string> names = strategyChartPictureNames();
  const std::vector<std::string> indexNames = indexChartPictureNames();
  // Four choices of two make 16 charts: number of decks, soft 17 rule, double after split and
  // surrender.
  ASSERT_EQ(names.size(), 16u);
  ASSERT_EQ(indexNames.size(), 10u);
  names.insert(names.end(), indexNames.begin(), indexNames.end());
  names.push_back(kChartLegendPicture);
  for (const auto& name : names) {
    const engine::PictureSpec* spec = library.get(name);
    ASSERT_NE(spec, nullptr) << name;
    // The shapes still hold the exact style colours before painting, so they are compared without
    // a tolerance.
    int colouredCells = 0;
    for (const Shape& s : spec->shapes)
      for (const auto& style : kChartActionStyles)
        if (s.kind == Shape::Kind::Rect && s.color == style.colour) ++colouredCells;
    EXPECT_GE(colouredCells, 5) << name << " is blank";
    EXPECT_GE(textsOf(*spec).size(), 8u) << name;
  }

  // Each name holds the chart of its own rules.
  const struct {
    const char* name;
    const char* decksLine;
    const char* rulesLine;
  } titles[] = {
      {"Chart_H17_DAS_Surr", "4+ decks, dealer hits soft 17", "double after split, late surrender"},
      {"Chart_S17_NoDAS_NoSurr", "4+ decks, dealer stands on soft 17", "no double after split, no surrender"},
      {"Chart_DD_H17_NoDAS_Surr", "2 decks, dealer hits soft 17", "no double after split, late surrender"},
      {"Chart_DD_S17_DAS_NoSurr", "2 decks, dealer stands on soft 17", "double after split, no surrender"},
  };
  // Across the four titles each of the four rules appears both ways, so a chart that ignored one
  // of them would carry the wrong line under at least one name.
  for (const auto& t : titles) {
    EXPECT_TRUE(hasText(*library.get(t.name), t.decksLine)) << t.name;
    EXPECT_TRUE(hasText(*library.get(t.name), t.rulesLine)) << t.name;
  }
  // Index charts give their rules in one line, unlike the two lines above.
  EXPECT_TRUE(
      hasText(*library.get("Full_NoDAS_Splits"), "4+ decks, dealer hits soft 17, no double after split"));
  EXPECT_TRUE(hasText(*library.get("Full_S17_Stands"), "4+ decks, dealer stands on soft 17"));
  // Surrender letters appear only on the charts that offer it.
  const auto letters = textsOf(*library.get("Chart_H17_DAS_NoSurr"));
  // Whole texts are compared, so a longer text that merely contains one of these letter pairs does
  // not count.
  for (const char* r : {"Rh", "Rs", "Rp"}) EXPECT_EQ(std::count(letters.begin(), letters.end(), r), 0) << r;
}

TEST(StrategyChartPicturesTest, IndexCellsNameTheirCountRanges) {
  const engine::PictureSpec spec = indexChartPicture("Full_Surrenders").spec;
  // The escapes are "less than or equal", "greater than or equal" and the true minus sign; a plain
  // hyphen would not match. The first three texts show the three forms of a range, and they meet
  // without gap or overlap: up to 3, 4 to 14, and from 15.
  for (const char* text : {"H \u2264 3", "R 4..14", "S \u2265 15", "R \u22124..14", "H \u2264 \u22126"})
    EXPECT_TRUE(hasText(spec, text)) << text;
  // Plays that apply only without surrender carry the key's mark.
  EXPECT_TRUE(hasText(indexChartPicture("Full_Stands").spec, "S \u2265 0*"));
  // An unknown name gives a picture without cells.
  EXPECT_TRUE(indexChartPicture("no such chart").cells.empty());
}
