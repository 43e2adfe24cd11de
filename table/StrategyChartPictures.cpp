/*
 * Lays out the strategy and index charts as lists of rectangles and texts in a PictureSpec, and
 * records where each hand's cell lies so that callers can find it again. Sections are stacked by
 * y: each drawing function takes its top, appends its shapes, cells and extent to the
 * ChartPicture, and returns its bottom for the next one. Basic-strategy charts have a fixed height
 * with sections at set scroll positions, while an index sheet learns its height only after its key
 * is drawn. registerStrategyChartPictures builds every picture by name and hands the specs to the
 * library.
 */
#include "table/StrategyChartPictures.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/ChartActionStyle.h"

namespace {
using engine::Color;
using engine::Font;
using engine::PictureSpec;

constexpr Color kPaper{0.98f, 0.98f, 0.96f, 1};
constexpr Color kInk{0.08f, 0.08f, 0.10f, 1};
constexpr Color kSubInk{0.25f, 0.27f, 0.30f, 1};
constexpr Color kBand{0.06f, 0.32f, 0.17f, 1};  // the felt's green
constexpr Color kBandInk{1, 1, 1, 1};
constexpr Color kLabel{0.86f, 0.88f, 0.86f, 1};
constexpr Color kNoPlay{0.93f, 0.93f, 0.91f, 1};

// Column order of every grid, with 11 for the ace. The grid code and the drawing loops use a
// literal 10 for the number of columns, so the two must change together.
constexpr int kUpCards[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

std::string cardText(int value) { return value == 10 ? "T" : value == 11 ? "A" : std::to_string(value); }

std::string rulesLine(bool twoDeck, bool H17) {
  return std::string(twoDeck ? "2 decks" : "4+ decks") +
         (H17 ? ", dealer hits soft 17" : ", dealer stands on soft 17");
}
const char* dasText(bool DAS) { return DAS ? "double after split" : "no double after split"; }

// One grid of hand rows against the ten up-cards, with a green band that names the section and
// the up-cards above it.
struct Grid {
  // From left to right: the label column, then ten cells of equal width. cellX(0) is the first
  // cell's left edge, and right() is where an eleventh would start.
  float left, labelWidth, cellWidth, bandHeight;
  float right() const { return left + labelWidth + cellWidth * 10; }
  float cellX(int column) const { return left + labelWidth + cellWidth * static_cast<float>(column); }

  // The band holds two lines of text, centred at 28 and 72 percent of its height: the section's
  // name above, the column headings below.
  void band(PictureSpec& p, float top, const std::string& title, float size) const {
    p.rect(left, top, right() - left, bandHeight, kBand);
    const float upper = top + bandHeight * 0.28f, lower = top + bandHeight * 0.72f;
    p.text(title, left + 16, upper, size * 0.9f, kBandInk, Font::SansBold, -1);
    p.text("Dealer's up-card", right() - 16, upper, size * 0.7f, kBandInk, Font::Sans, 1);
    p.text("Hand", left + labelWidth / 2, lower, size * 0.8f, kBandInk, Font::SansBold);
    for (int c = 0; c < 10; ++c)
      p.text(cardText(kUpCards[c]), cellX(c) + cellWidth / 2, lower, size, kBandInk, Font::SansBold);
  }

  // The box is drawn 2 pixels in from each side, as the cells are, so neighbours are parted by 4
  // pixels of paper.
  void rowLabel(PictureSpec& p, float top, float height, const std::string& label, float size) const {
    p.rect(left + 2, top + 2, labelWidth - 4, height - 4, kLabel);
    p.text(label, left + labelWidth / 2, top + height / 2, size, kInk, Font::SansBold);
  }
};

// Sizes set the positions: with 56 and 38 the heading sits at y 56 and the lines at about 118 and
// 169. The strategy charts start their first band at about 212 and have room for two lines; the
// index sheets start at 150 and have room for one.
void title(PictureSpec& p, float width, const std::string& heading, const std::vector<std::string>& lines,
           float headingSize, float lineSize) {
  p.text(heading, width / 2, headingSize, headingSize, kInk, Font::SansBold);
  float y = headingSize * 2.1f;
  for (const auto& line : lines) {
    p.text(line, width / 2, y, lineSize, kSubInk);
    y += lineSize * 1.35f;
  }
}

// ---- Basic-strategy charts ----

// Picture pixels. A window of kViewRatio x the width, scrolled to 0.89, 0.44 and 0 of the span
// below it, shows the hard totals, the soft totals with the key, and the pairs.
constexpr float kChartWidth = 1400, kViewRatio = 0.62f, kScrollSpan = 1930;
// One window height below the scroll span, so that scroll 0 shows exactly the bottom of the
// picture: 1930 + 1400 x 0.62 = 2798 pixels.
constexpr float kChartHeight = kScrollSpan + kChartWidth * kViewRatio;
// These sizes have to keep each section inside one window of 868 pixels. Hard totals, the tightest
// with 11 rows, take 110 + 11 x 66 = 836.
constexpr float kRow = 66, kBandHeight = 110, kMargin = 30, kLetterSize = 40;
// Fills the width between the margins: 30 + 180 + 10 x 116 = 1370, which leaves 30 on the right.
constexpr Grid kChartGrid{kMargin, 180, 116, kBandHeight};

struct ChartRow {
  // Also the key under which ChartPicture::cell finds the row's cells, while the label is only
  // text.
  IndexHand hand;
  std::string label;
};

// The rows of a section and, for each up-card, each row's code.
struct ChartSection {
  std::vector<ChartRow> rows;
  std::vector<std::vector<ActionCode>> codes;  // by up-card column, then row
};

// Section 0 is hard totals, 1 soft totals and any other number pairs. The rows are listed first
// and the codes are then read in the same order, so codes[column][r] belongs to rows[r].
ChartSection chartSection(int section, const StrategyChart& chart) {
  ChartSection out;
  if (section == 0) {
    // The end rows stand for several totals but carry one value: 8 for 5 to 8, and 18 for 18 and
    // up. Looking up a cell for hard 6 or hard 20 therefore needs 8 or 18 as the hand's value.
    for (int total = 8; total <= 18; ++total)
      out.rows.push_back({{IndexRowKind::Hard, total},
                          total == 8    ? "5\u20138"
                          : total == 18 ? "18+"
                                        : std::to_string(total)});
  } else if (section == 1) {
    // The total counts the ace as 11, so 13 is labelled "A,2" and 20 "A,9".
    for (int total = 13; total <= 20; ++total)
      out.rows.push_back({{IndexRowKind::Soft, total}, "A," + std::to_string(total - 11)});
  } else {
    for (int value = 2; value <= 11; ++value)
      out.rows.push_back({{IndexRowKind::Pair, value}, cardText(value) + "," + cardText(value)});
  }
  // The chart's arrays take the up-card first and the hand second, so the codes are gathered one
  // up-card at a time.
  for (int up : kUpCards) {
    const auto r = static_cast<std::size_t>(upCardRow(up));
    // The reference stays valid through the inner loop because out.codes grows only once per
    // up-card.
    std::vector<ActionCode>& codes = out.codes.emplace_back();
    for (const ChartRow& row : out.rows) {
      const int v = row.hand.value;
      switch (row.hand.kind) {
        case IndexRowKind::Hard:
          codes.push_back(chart.hard[r][static_cast<std::size_t>(hardColumn(v))]);
          break;
        case IndexRowKind::Soft:
          codes.push_back(chart.soft[r][static_cast<std::size_t>(softColumn(v))]);
          break;
        case IndexRowKind::Pair:
          // 5,5 and tens play as hard 10 and hard 20.
          codes.push_back(pairColumn(v) >= 0 ? chart.pair[r][static_cast<std::size_t>(pairColumn(v))]
                                             : chart.hard[r][static_cast<std::size_t>(hardColumn(2 * v))]);
          break;
      }
    }
  }
  return out;
}

// The section number is stored in each cell as given, while the extent is appended to
// out.sections. The two agree only if sections are drawn in the order 0, 1, 2.
float drawChartSection(ChartPicture& out, int section, float top, const std::string& name,
                       const StrategyChart& chart, bool surrender) {
  PictureSpec& p = out.spec;
  const Grid& g = kChartGrid;
  const ChartSection s = chartSection(section, chart);
  g.band(p, top, name, 44);
  float y = top + g.bandHeight;
  for (std::size_t r = 0; r < s.rows.size(); ++r) {
    g.rowLabel(p, y, kRow, s.rows[r].label, kLetterSize * 0.85f);
    for (int c = 0; c < 10; ++c) {
      // Codes are the same with and without surrender; the flag acts only here, in the choice of
      // the style shown.
      const ChartActionStyle& style = chartCellStyle(s.codes[static_cast<std::size_t>(c)][r], surrender);
      const float x = g.cellX(c);
      p.rect(x + 2, y + 2, g.cellWidth - 4, kRow - 4, style.colour);
      p.text(style.letter, x + g.cellWidth / 2, y + kRow / 2, kLetterSize, kChartActionInk, Font::SansBold);
      // Records the same inset rectangle that was painted, so a mark placed on it covers the
      // coloured part and not the gaps.
      out.cells.push_back({section, s.rows[r].hand, kUpCards[c], x + 2, y + 2, g.cellWidth - 4, kRow - 4});
    }
    y += kRow;
  }
  out.sections.push_back({top, y});
  return y;
}

// The letters a chart uses, each with its colour and meaning, in two columns.
void drawKey(PictureSpec& p, float left, float top, float width, bool surrender, float size) {
  // Without surrender only the first five styles are listed, which relies on the style table
  // keeping its surrender actions last.
  const std::size_t count = surrender ? kChartActionStyles.size() : 5;
  // Rounded up, so an odd count puts the extra entry on the left: five entries make columns of 3
  // and 2, eight make 4 and 4. Entry i sits in row i % perColumn, so with five entries number 3
  // starts the right column.
  const std::size_t perColumn = (count + 1) / 2;
  const float rowHeight = size * 1.45f, swatchW = size * 2.3f, swatchH = size * 1.25f;
  for (std::size_t i = 0; i < count; ++i) {
    const ChartActionStyle& s = kChartActionStyles[i];
    const float x = left + (i < perColumn ? 0 : width / 2);
    const float y = top + rowHeight * static_cast<float>(i % perColumn);
    p.rect(x, y, swatchW, swatchH, s.colour);
    p.text(s.letter, x + swatchW / 2, y + swatchH / 2, size, kChartActionInk, Font::SansBold);
    p.text(s.meaning, x + swatchW + size * 0.5f, y + swatchH / 2, size, kInk, Font::Sans, -1);
  }
}

// ---- Index charts ----

constexpr float kIndexWidth = 2100, kLine = 52, kIndexTextSize = 36;
constexpr Grid kIndexGrid{30, 220, 182, 100};  // centred: 30 + 220 + 10 x 182 + 30

// One index sheet. While allTables is true the table field is not read, so the Surrenders in the
// two Top 22 entries only fills the place.
struct IndexPictureInfo {
  const char* name;
  int set;
  bool allTables;  // the top-22 charts show every table; a full chart's tab shows one
  IndexTable table;
};
// The name is the lookup key of indexChartPicture, which takes the first match, so names must be
// unique.
constexpr IndexPictureInfo kIndexPictures[] = {
    {"Top22_H17", IndexSetTop22, true, IndexTable::Surrenders},
    {"Top22_S17", IndexSetTop22S17, true, IndexTable::Surrenders},
    {"Full_Surrenders", IndexSetFull, false, IndexTable::Surrenders},
    {"Full_S17_Surrenders", IndexSetFullS17, false, IndexTable::Surrenders},
    {"Full_Splits", IndexSetFull, false, IndexTable::Splits},
    {"Full_NoDAS_Splits", IndexSetFullNoDAS, false, IndexTable::Splits},
    {"Full_Doubles", IndexSetFull, false, IndexTable::Doubles},
    {"Full_S17_Doubles", IndexSetFullS17, false, IndexTable::Doubles},
    {"Full_Stands", IndexSetFull, false, IndexTable::Stands},
    {"Full_S17_Stands", IndexSetFullS17, false, IndexTable::Stands},
};

const char* tableName(IndexTable table) {
  switch (table) {
    case IndexTable::Surrenders:
      return "Surrenders";
    case IndexTable::Splits:
      return "Splits";
    case IndexTable::Doubles:
      return "Doubles";
    case IndexTable::Stands:
      return "Stands";
  }
  return "";
}

std::string countText(int count) {
  return count < 0 ? "\u2212" + std::to_string(-count) : std::to_string(count);
}

// "S \u2265 3", "H \u2264 \u22121", "R 4..14".
std::string rangeText(const std::string& letter, int low, int high) {
  // kAnyCount marks an open end and is not a count to print, so both ends are tested before the
  // numbers are written. A range should have at most one open end: with two, this first test would
  // print the upper marker as a number.
  if (low == -kAnyCount) return letter + " \u2264 " + countText(high);
  if (high == kAnyCount) return letter + " \u2265 " + countText(low);
  return letter + " " + countText(low) + ".." + countText(high);
}
std::string rangeText(const IndexRange& range) {
  return rangeText(indexActionStyle(range.action).letter, range.low, range.high);
}

// One count range of a cell: its action's colour with its text.
void drawPart(PictureSpec& p, float x, float y, float w, float h, Color colour, const std::string& text) {
  p.rect(x, y, w, h, colour);
  p.text(text, x + w / 2, y + h / 2, kIndexTextSize, kChartActionInk, Font::SansBold);
}

// In the doubles tables a hard row can also answer for a pair that plays as that total, and the
// label then names both. 4,4 joins hard 8 only in the sets without double after split.
std::string indexRowLabel(int set, IndexTable table, IndexHand hand) {
  const bool noDAS = set == IndexSetFullNoDAS || set == IndexSetFullS17NoDAS;
  switch (hand.kind) {
    case IndexRowKind::Hard:
      if (table == IndexTable::Doubles && hand.value == 10) return "10 / 5,5";
      if (table == IndexTable::Doubles && hand.value == 8 && noDAS) return "8 / 4,4";
      return "Hard " + std::to_string(hand.value);
    case IndexRowKind::Soft:
      return "A," + std::to_string(hand.value - 11);
    case IndexRowKind::Pair:
      return cardText(hand.value) + "," + cardText(hand.value);
  }
  return "";
}

float drawIndexSection(ChartPicture& out, int set, IndexTable table, float top) {
  PictureSpec& p = out.spec;
  const Grid& g = kIndexGrid;
  // The number of sections finished so far, which is the index this one gets when its extent is
  // appended at the end. Nothing may append to out.sections in between.
  const int section = static_cast<int>(out.sections.size());
  g.band(p, top, tableName(table), 42);
  float y = top + g.bandHeight;
  for (const IndexHand& hand : indexRows(set, table)) {
    // The row is as tall as its fullest cell needs: one range gives 52 + 14 = 66 pixels, two give
    // 118 and three 170.
    int lines = 1;
    for (int up : kUpCards)
      if (const IndexCell* c = indexCell(set, table, hand, up)) lines = std::max(lines, c->count);
    const float height = kLine * static_cast<float>(lines) + 14;
    g.rowLabel(p, y, height, indexRowLabel(set, table, hand), kIndexTextSize);
    for (int column = 0; column < 10; ++column) {
      const int up = kUpCards[column];
      const float x = g.cellX(column) + 2, w = g.cellWidth - 4, h = height - 4;
      // Recorded before the test for a play, so blank cells can be found and marked too.
      out.cells.push_back({section, hand, up, x, y + 2, w, h});
      const IndexCell* c = indexCell(set, table, hand, up);
      if (!c) {
        p.rect(x, y + 2, w, h, kNoPlay);
        continue;
      }
      // One band per count range, top to bottom from the lowest counts.
      const float part = h / static_cast<float>(c->count);
      // The height is shared by the cell's own count, not the row's. In a row 118 high the cells
      // are 114 high: a cell with two ranges gets bands of 57, and one with a single range is
      // filled by one band. A cell must hold at least one range, as its count is the divisor.
      for (int i = 0; i < c->count; ++i) {
        const IndexRange& range = c->parts[static_cast<std::size_t>(i)];
        drawPart(p, x, y + 2 + part * static_cast<float>(i), w, part, indexActionStyle(range.action).colour,
                 rangeText(range) + (c->onlyWithoutSurrender ? "*" : ""));
      }
    }
    y += height;
  }
  out.sections.push_back({top, y});
  return y;
}

// The insurance play, which is offered with any hand but only against the dealer's ace.
float drawInsuranceSection(ChartPicture& out, float top) {
  PictureSpec& p = out.spec;
  const Grid& g = kIndexGrid;
  // Taken before this section is appended, as in drawIndexSection, so it is the section's own
  // index.
  const int section = static_cast<int>(out.sections.size());
  g.band(p, top, "Insurance", 42);
  const float y = top + g.bandHeight, height = kLine + 14;
  g.rowLabel(p, y, height, "Any hand", kIndexTextSize);
  for (int column = 0; column < 10; ++column) {
    const float x = g.cellX(column) + 2, w = g.cellWidth - 4, h = height - 4;
    // Only the ace's column holds the play; the other nine are painted as blank and not recorded.
    if (kUpCards[column] != 11) {
      p.rect(x, y + 2, w, h, kNoPlay);
      continue;
    }
    drawPart(p, x, y + 2, w, h, kInsuranceStyle.colour,
             rangeText(kInsuranceStyle.letter, kInsuranceTrueCount, kAnyCount));
    // Kept apart from out.cells because the play belongs to no hand, so ChartPicture::cell does
    // not return it.
    out.insurance = ChartCellPlace{section, {}, 11, x, y + 2, w, h};
  }
  out.sections.push_back({top, y + height});
  return y + height;
}

// The rules a picture's plays are for; the top-22 sets name no split rule.
std::string indexRules(const IndexPictureInfo& info) {
  const ChartVariant chart = indexSetChart(info.set);
  // The index sets fall back on the multi-deck chart, hence the fixed false for two decks.
  std::string rules = rulesLine(false, chart.H17);
  // The split rule is named only on a sheet of splits alone, and surrender only on a sheet of
  // surrenders alone; the Top 22 sheets show just the soft 17 rule.
  if (!info.allTables && info.table == IndexTable::Splits) rules += std::string(", ") + dasText(chart.DAS);
  if (!info.allTables && info.table == IndexTable::Surrenders) rules += ", late surrender";
  return rules;
}

// The key under the tables; with the insurance play it also says what "I" means.
float indexKey(PictureSpec& p, float top, bool insurance) {
  const float size = 30, x = kIndexGrid.left;
  std::vector<std::string> lines = {
      "True counts: S \u2265 3 stand at +3 or more, H \u2264 \u22121 hit at \u22121 or less, "
      "R 4..14 surrender from +4 to +14.",
      "* only where surrender is not offered. A blank cell, or a count outside the ranges: play the "
      "basic-strategy chart."};
  // Text and number both come from kInsuranceTrueCount, so the key follows the cell if the
  // constant changes.
  if (insurance)
    lines.push_back(rangeText(kInsuranceStyle.letter, kInsuranceTrueCount, kAnyCount) +
                    " take insurance at +" + std::to_string(kInsuranceTrueCount) +
                    " or more: it is offered when the dealer shows an ace.");
  for (std::size_t i = 0; i < lines.size(); ++i)
    p.text(lines[i], x, top + size * 0.8f + static_cast<float>(i) * size * 1.5f, size, kInk, Font::Sans, -1);
  // The bottom of the key, which sets the sheet's height: 45 pixels a line, so 90 for two lines
  // and 135 with the insurance line.
  return top + static_cast<float>(lines.size()) * size * 1.5f;
}
}  // namespace

// A negative section searches them all and returns the first match in drawing order. On a Top 22
// sheet a hand can have a row in more than one table, so pass the section there to get a
// particular one. The pointer refers into cells and is valid only while that vector is unchanged.
const ChartCellPlace* ChartPicture::cell(IndexHand hand, int up, int section) const {
  for (const ChartCellPlace& c : cells)
    if (c.hand == hand && c.up == up && (section < 0 || c.section == section)) return &c;
  return nullptr;
}

// Yields 16 names, the last part changing fastest. registerStrategyChartPictures works out each
// chart's rules from its position here, so the order of these loops must match its arithmetic.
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
  std::vector<std::string> names;
  for (const auto& info : kIndexPictures) names.emplace_back(info.name);
  return names;
}

ChartPicture strategyChartPicture(ChartVariant variant, bool surrender) {
  ChartPicture out;
  PictureSpec& p = out.spec;
  p.width = static_cast<int>(kChartWidth);
  p.height = static_cast<int>(kChartHeight);
  // The paper goes in first so that everything else is drawn over it.
  p.rect(0, 0, kChartWidth, kChartHeight, kPaper);
  title(p, kChartWidth, "Basic Strategy",
        {rulesLine(variant.twoDeck, variant.H17),
         std::string(dasText(variant.DAS)) + (surrender ? ", late surrender" : ", no surrender")},
        56, 38);
  const StrategyChart chart = basicStrategyChart(variant);
  // The top is one minus the scroll position of its window: scrolled to 0.89, the window starts
  // 0.11 of the span down, at about 212. The soft totals use 0.56 for 0.44 in the same way.
  drawChartSection(out, 0, kScrollSpan * 0.11f, "Hard totals", chart, surrender);
  const float softEnd = drawChartSection(out, 1, kScrollSpan * 0.56f, "Soft totals", chart, surrender);
  // Hangs from the end of the soft totals so that one window shows both. That section ends at
  // about 1719 and the longest key at about 1907, before the pairs begin at 1998.
  drawKey(p, kMargin, softEnd + 20, kChartWidth - 2 * kMargin, surrender, 30);
  // Placed upwards from the bottom margin, with ten rows of pairs: 2798 - 30 - 110 - 660 = 1998,
  // inside the last window, which starts at 1930.
  drawChartSection(out, 2, kChartHeight - kMargin - kBandHeight - 10 * kRow, "Pairs", chart, surrender);
  return out;
}

ChartPicture indexChartPicture(const std::string& name) {
  ChartPicture out;
  const auto* info = std::find_if(std::begin(kIndexPictures), std::end(kIndexPictures),
                                  [&](const IndexPictureInfo& i) { return name == i.name; });
  // An unknown name gives back a picture with no shapes, cells or sections rather than an error.
  if (info == std::end(kIndexPictures)) return out;
  PictureSpec& p = out.spec;
  const std::string heading =
      info->allTables ? "Top 22 Index Plays" : std::string("Full Index Chart: ") + tableName(info->table);
  p.width = static_cast<int>(kIndexWidth);
  // The sheet's height is known once the sections are drawn.
  p.rect(0, 0, kIndexWidth, 0, kPaper);
  title(p, kIndexWidth, heading, {indexRules(*info)}, 56, 38);
  float y = 150;
  // A Top 22 sheet stacks the four tables in the order a hand is looked up in them and ends with
  // insurance; a full sheet shows its one table. Each section starts 24 pixels below the one
  // before.
  if (info->allTables) {
    for (IndexTable table :
         {IndexTable::Surrenders, IndexTable::Splits, IndexTable::Doubles, IndexTable::Stands})
      y = drawIndexSection(out, info->set, table, y) + 24;
    y = drawInsuranceSection(out, y) + 24;
  } else {
    y = drawIndexSection(out, info->set, info->table, y) + 24;
  }
  // allTables also decides whether the key explains insurance, since only those sheets draw it.
  p.height = static_cast<int>(indexKey(p, y, info->allTables) + 20);
  // Stretches the paper, drawn with height 0 at the start, to the final height. It must therefore
  // stay the first shape of the spec.
  p.shapes.front().h = static_cast<float>(p.height);
  return out;
}

void registerStrategyChartPictures(engine::PictureLibrary& library) {
  const std::vector<std::string> names = strategyChartPictureNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Reads the rules back from the position in the name list. For i = 13: 13 >= 8 is two decks,
    // 13 / 4 = 3 is odd and so S17, 13 / 2 = 6 is even and so DAS, and 13 itself is odd and so
    // without surrender, which is "Chart_DD_S17_DAS_NoSurr".
    const ChartVariant variant{i >= 8, (i / 4) % 2 == 0, (i / 2) % 2 == 0};
    // Only the spec is handed over; code that needs the cells' places has to build the picture
    // again with the same variant and flag.
    library.add(names[i], strategyChartPicture(variant, i % 2 == 0).spec);
  }
  for (const auto& name : indexChartPictureNames()) library.add(name, indexChartPicture(name).spec);

  PictureSpec legend{1600, 500, {}};
  legend.roundedRect(0, 0, 1600, 500, 24, kPaper);
  legend.text("Chart legend", 800, 60, 52, kInk, Font::SansBold);
  // Drawn with surrender on, so the legend lists every style. At size 44 the four rows end at
  // about 376, which leaves room for the note at 445.
  drawKey(legend, 70, 130, 1460, true, 44);
  legend.text("Without late surrender the charts show what to do instead: H, S or P.", 800, 445, 34, kSubInk);
  library.add(kChartLegendPicture, legend);
}
