#include "core/AppPictures.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/cards/CardId.h"

namespace {
using engine::Color;
using engine::Font;
using engine::PictureSpec;
using engine::Vec2;

constexpr int kCardW = 250, kCardH = 350;
constexpr float kCardRadius = 16;
constexpr Color kCardEdge{0.62f, 0.63f, 0.67f, 1};
constexpr Color kCardWhite{1, 1, 0.985f, 1};
constexpr Color kRed{0.80f, 0.05f, 0.11f, 1};
constexpr Color kBlack{0.07f, 0.07f, 0.09f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Picture rows: clubs, diamonds, hearts, spades.
constexpr std::array<const char*, 4> kSuitGlyphs{"\u2663", "\u2666", "\u2665", "\u2660"};
constexpr std::array<const char*, 13> kRankLabels{"2", "3",  "4", "5", "6", "7", "8",
                                                  "9", "10", "J", "Q", "K", "A"};

/// A blank card: a fine grey edge round a white face.
PictureSpec cardBlank(Color face) {
  PictureSpec p{kCardW, kCardH, {}};
  p.roundedRect(0, 0, kCardW, kCardH, kCardRadius, kCardEdge);
  p.roundedRect(2, 2, kCardW - 4, kCardH - 4, kCardRadius - 2, face);
  return p;
}

// Pip places of the number cards as real cards set them: three columns, and rows as fractions
// of the pip area from the top. Pips below the middle are turned, as on a real card.
struct Pip {
  int column;  // 0 left, 1 middle, 2 right
  float row;   // 0 top .. 1 bottom
};
std::vector<Pip> pipsOf(int value) {
  const std::vector<Pip> sides{{0, 0}, {2, 0}, {0, 1}, {2, 1}};
  std::vector<Pip> out;
  switch (value) {
    case 2:
      return {{1, 0}, {1, 1}};
    case 3:
      return {{1, 0}, {1, 0.5f}, {1, 1}};
    case 4:
      return sides;
    case 5:
      out = sides, out.push_back({1, 0.5f});
      return out;
    case 6:
      out = sides, out.push_back({0, 0.5f}), out.push_back({2, 0.5f});
      return out;
    case 7:
      out = pipsOf(6), out.push_back({1, 0.25f});
      return out;
    case 8:
      out = pipsOf(6), out.push_back({1, 0.25f}), out.push_back({1, 0.75f});
      return out;
    case 9:
      out = sides;
      for (float r : {1.0f / 3, 2.0f / 3}) out.push_back({0, r}), out.push_back({2, r});
      out.push_back({1, 0.5f});
      return out;
    default:  // ten
      out = sides;
      for (float r : {1.0f / 3, 2.0f / 3}) out.push_back({0, r}), out.push_back({2, r});
      out.push_back({1, 1.0f / 6}), out.push_back({1, 5.0f / 6});
      return out;
  }
}

// Where the card's lower half mirrors its upper half: half a turn about the card's centre.
constexpr float kMidX = kCardW / 2.0f, kMidY = kCardH / 2.0f;
Vec2 turned(Vec2 p) { return {kCardW - p.x, kCardH - p.y}; }
std::vector<Vec2> turned(std::vector<Vec2> points) {
  for (Vec2& p : points) p = turned(p);
  return points;
}

/// A text in the upper half and its turned copy in the lower half.
void mirroredText(PictureSpec& p, const std::string& s, Vec2 at, float size, Color c, Font font) {
  p.text(s, at.x, at.y, size, c, font);
  const Vec2 low = turned(at);
  p.turnedText(s, low.x, low.y, size, c, font);
}
void mirroredPolygon(PictureSpec& p, const std::vector<Vec2>& points, Color c) {
  p.polygon(points, c);
  p.polygon(turned(points), c);
}
void mirroredEllipse(PictureSpec& p, Vec2 at, float rx, float ry, Color c) {
  p.ellipse(at.x, at.y, rx, ry, c);
  const Vec2 low = turned(at);
  p.ellipse(low.x, low.y, rx, ry, c);
}

// The corner indices sit in a column narrow enough to show in full where the next card of a
// split hand covers this one (a quarter of the card's width).
constexpr float kIndexX = 33, kRankY = 40, kSuitY = 86;

void cornerIndices(PictureSpec& p, const std::string& rank, const std::string& suit, Color ink) {
  const bool ten = rank.size() > 1;
  const Font font = ten ? Font::SansCondensedBold : Font::SansBold;
  mirroredText(p, rank, {kIndexX, kRankY}, ten ? 50.0f : 58.0f, ink, font);
  mirroredText(p, suit, {kIndexX, kSuitY}, 44, ink, Font::Sans);
}

void numberPips(PictureSpec& p, int value, const std::string& suit, Color ink) {
  const float columns[3] = {92, kMidX, 158}, top = 64, bottom = 286;
  const float size = value >= 9 ? 42.0f : 48.0f;
  for (const Pip& pip : pipsOf(value)) {
    const float x = columns[pip.column], y = top + (bottom - top) * pip.row;
    if (pip.row > 0.5f)
      p.turnedText(suit, x, y, size, ink);
    else
      p.text(suit, x, y, size, ink);
  }
}

// The headdress over a court card's letter: a crown for the king, a coronet for the queen and a
// cap with a plume for the jack, drawn in the upper half and turned into the lower.
void headdress(PictureSpec& p, int rank, Color gold, Color accent) {
  if (rank == 11) {  // king
    mirroredPolygon(p, {{95, 74}, {95, 48}, {109, 62}, {125, 40}, {141, 62}, {155, 48}, {155, 74}}, gold);
    for (Vec2 jewel : {Vec2{95, 47}, Vec2{125, 39}, Vec2{155, 47}}) mirroredEllipse(p, jewel, 5, 5, accent);
    mirroredPolygon(p, {{95, 68}, {155, 68}, {155, 74}, {95, 74}}, accent);
  } else if (rank == 10) {  // queen
    mirroredPolygon(p, {{99, 74}, {99, 60}, {112, 53}, {125, 47}, {138, 53}, {151, 60}, {151, 74}}, gold);
    for (Vec2 pearl : {Vec2{99, 58}, Vec2{112, 51}, Vec2{125, 45}, Vec2{138, 51}, Vec2{151, 58}})
      mirroredEllipse(p, pearl, 4, 4, accent);
  } else {  // jack
    mirroredPolygon(p, {{100, 74}, {106, 56}, {125, 48}, {144, 56}, {150, 74}}, accent);
    mirroredPolygon(p, {{140, 56}, {160, 34}, {164, 38}, {146, 60}}, gold);
    mirroredPolygon(p, {{100, 70}, {150, 70}, {150, 74}, {100, 74}}, gold);
  }
}

void courtFace(PictureSpec& p, int rank, const std::string& letter, const std::string& suit, Color ink,
               bool redSuit) {
  const Color gold{0.86f, 0.66f, 0.20f, 1}, paper{1, 0.965f, 0.88f, 1};
  const Color accent = redSuit ? Color{0.16f, 0.30f, 0.62f, 1} : Color{0.74f, 0.10f, 0.14f, 1};
  // The frame keeps clear of both index columns.
  p.roundedRect(68, 24, 114, 302, 10, ink);
  p.roundedRect(72, 28, 106, 294, 7, paper);
  p.roundedRect(77, 33, 96, 284, 5, {accent.r, accent.g, accent.b, 0.12f});
  p.roundedRect(80, 36, 90, 278, 4, paper);
  headdress(p, rank, gold, accent);
  mirroredText(p, letter, {kMidX, 108}, 72, ink, Font::SerifBold);
  mirroredText(p, suit, {kMidX, 160}, 24, ink, Font::Sans);
  // The line between the halves, with a small diamond at its middle.
  p.rect(80, kMidY - 1.5f, 90, 3, gold);
  p.polygon({{kMidX, kMidY - 8}, {kMidX + 8, kMidY}, {kMidX, kMidY + 8}, {kMidX - 8, kMidY}}, accent);
}

PictureSpec cardFace(int sprite) {
  const int rank = rankIndex(sprite), suit = suitIndex(sprite);
  const bool red = suit == 1 || suit == 2;
  const Color ink = red ? kRed : kBlack;
  const std::string label = kRankLabels[static_cast<std::size_t>(rank)];
  const std::string glyph = kSuitGlyphs[static_cast<std::size_t>(suit)];
  PictureSpec p = cardBlank(kCardWhite);
  cornerIndices(p, label, glyph, ink);
  if (rank == 12) {  // ace: one large pip, the ace of spades framed
    if (suit == 3) {
      p.ring(kMidX, kMidY, 66, 3, ink);
      p.ring(kMidX, kMidY, 58, 1.5f, ink);
    }
    p.text(glyph, kMidX, kMidY, suit == 3 ? 120.0f : 150.0f, ink);
  } else if (rank >= 9) {
    courtFace(p, rank, label, glyph, ink, red);
  } else {
    numberPips(p, rankValue(rank), glyph, ink);
  }
  return p;
}

PictureSpec cardBack() {
  const Color red{0.55f, 0.04f, 0.10f, 1}, lattice{0.78f, 0.22f, 0.27f, 1}, gold{0.90f, 0.74f, 0.40f, 1};
  PictureSpec p = cardBlank(kCardWhite);
  p.roundedRect(12, 12, kCardW - 24, kCardH - 24, 12, red);
  p.roundedRect(18, 18, kCardW - 36, kCardH - 36, 9, gold);
  p.roundedRect(21, 21, kCardW - 42, kCardH - 42, 7, red);
  // A fine lattice of small diamonds inside the gold line, in two rows offset by half a cell.
  const float cell = 12, half = 4.6f;
  for (int row = 0; 28 + static_cast<float>(row) * cell / 2 <= kCardH - 28; ++row) {
    const float y = 28 + static_cast<float>(row) * cell / 2;
    for (float x = 28 + static_cast<float>(row % 2) * cell / 2; x <= kCardW - 28; x += cell)
      p.polygon({{x, y - half}, {x + half, y}, {x, y + half}, {x - half, y}}, lattice);
  }
  p.ellipse(kMidX, kMidY, 46, 46, red);
  p.ring(kMidX, kMidY, 40, 4, gold);
  p.ring(kMidX, kMidY, 30, 1.5f, gold);
  p.polygon({{kMidX, kMidY - 20}, {kMidX + 14, kMidY}, {kMidX, kMidY + 20}, {kMidX - 14, kMidY}}, gold);
  return p;
}

PictureSpec cutCard() {
  const Color yellow{0.99f, 0.83f, 0.16f, 1}, line{0.88f, 0.64f, 0.04f, 1};
  PictureSpec p = cardBlank(yellow);
  p.roundedRect(14, 14, kCardW - 28, kCardH - 28, 12, line);
  p.roundedRect(18, 18, kCardW - 36, kCardH - 36, 10, yellow);
  return p;
}

/// A band of the chip's edge between two radii, `half` degrees either side of `degrees`.
std::vector<Vec2> edgeSpot(float cx, float cy, float inner, float outer, float degrees, float half) {
  std::vector<Vec2> pts;
  constexpr int kSteps = 6;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = (degrees - half + 2 * half * static_cast<float>(i) / kSteps) * 0.017453292f;
    pts.push_back({cx + outer * std::cos(a), cy + outer * std::sin(a)});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float a = (degrees - half + 2 * half * static_cast<float>(i) / kSteps) * 0.017453292f;
    pts.push_back({cx + inner * std::cos(a), cy + inner * std::sin(a)});
  }
  return pts;
}

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

PictureSpec chip(Color body, Color spots, Color ink, const std::string& label, float labelSize,
                 float radius = 98) {
  constexpr float c = 100;
  PictureSpec p{200, 200, {}};
  p.ellipse(c, c, radius, radius, shade(body, 0.62f));
  p.ellipse(c, c, radius - 3, radius - 3, body);
  for (int i = 0; i < 6; ++i)
    p.polygon(edgeSpot(c, c, radius * 0.70f, radius - 3, 60.0f * static_cast<float>(i) + 30, 13), spots);
  p.ellipse(c, c, radius * 0.64f, radius * 0.64f, shade(body, 0.8f));
  p.ring(c, c, radius * 0.60f, radius * 0.035f, spots);
  p.ellipse(c, c, radius * 0.54f, radius * 0.54f, body);
  if (!label.empty()) p.text(label, c, c, labelSize, ink, Font::SansBold);
  return p;
}

// A chip lying on the felt, seen from the players' side: its top face and, below it, an edge as
// thick as the step between chips of a stack, so a stack shows every chip's edge in its colour.
PictureSpec stackedChip(Color body, Color spots, Color ink, const std::string& label, float labelSize,
                        float rx = 96) {
  constexpr float cx = 100, cy = 56, thickness = 24;
  const float ry = rx * 0.54f;
  PictureSpec p{200, 136, {}};
  const Color side = shade(body, 0.62f);
  p.ellipse(cx, cy + thickness, rx, ry, side);
  p.rect(cx - rx, cy, 2 * rx, thickness, side);
  // The edge's stripes on the front half, narrower toward the sides as the edge turns away.
  for (float degrees : {28.0f, 68.0f, 112.0f, 152.0f}) {
    std::vector<Vec2> stripe;
    for (float d : {degrees - 9, degrees + 9}) {
      const float a = d * 0.017453292f;
      stripe.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    stripe.push_back({stripe[1].x, stripe[1].y + thickness});
    stripe.push_back({stripe[0].x, stripe[0].y + thickness});
    p.polygon(stripe, spots);
  }
  p.ellipse(cx, cy, rx, ry, body);
  for (int i = 0; i < 6; ++i) {
    auto spot = edgeSpot(cx, cy, rx * 0.72f, rx - 2, 60.0f * static_cast<float>(i) + 30, 12);
    for (Vec2& v : spot) v.y = cy + (v.y - cy) * 0.54f;
    p.polygon(spot, spots);
  }
  p.ellipse(cx, cy, rx * 0.64f, ry * 0.64f, spots);
  p.ellipse(cx, cy, rx * 0.58f, ry * 0.58f, body);
  if (!label.empty()) p.text(label, cx, cy, labelSize, ink, Font::SansBold);
  return p;
}

PictureSpec button(Color edge, Color face, Color gloss) {
  PictureSpec p{400, 120, {}};
  p.roundedRect(0, 0, 400, 120, 30, edge);
  p.roundedRect(3, 3, 394, 114, 27, face);
  p.roundedRect(7, 6, 386, 52, 24, gloss);
  return p;
}
}  // namespace

void registerAppPictures(engine::PictureLibrary& library) {
  for (int sprite = 0; sprite < 52; ++sprite) library.add("card_" + std::to_string(sprite), cardFace(sprite));
  library.add("card_back", cardBack());
  library.add("card_cut", cutCard());

  const struct {
    const char* value;
    Color body, spots, ink;
    float faceSize, stackSize;
  } chips[] = {{"5", {0.80f, 0.10f, 0.12f, 1}, kWhite, kWhite, 70, 46},
               {"25", {0.07f, 0.50f, 0.23f, 1}, kWhite, kWhite, 62, 42},
               {"100", {0.11f, 0.11f, 0.12f, 1}, kWhite, kWhite, 48, 36},
               {"500", {0.42f, 0.15f, 0.58f, 1}, kWhite, kWhite, 48, 36}};
  for (const auto& c : chips) {
    library.add(std::string("chip_") + c.value, stackedChip(c.body, c.spots, c.ink, c.value, c.stackSize));
    library.add(std::string("chip_face_") + c.value, chip(c.body, c.spots, c.ink, c.value, c.faceSize));
  }
  // The half chip is smaller than the others in a picture of the same size.
  library.add("chip_half", stackedChip({0.95f, 0.95f, 0.93f, 1}, {0.20f, 0.42f, 0.78f, 1},
                                       {0.15f, 0.15f, 0.18f, 1}, "\u00bd", 36, 78));

  // Smooth enough to be painted small and stretched over the whole screen.
  PictureSpec felt{640, 360, {}};
  felt.rect(0, 0, 640, 360, {0.02f, 0.20f, 0.10f, 1});
  felt.radialGradient(320, 165, 410, {0.07f, 0.43f, 0.22f, 1}, {0.02f, 0.20f, 0.10f, 1});
  library.add("felt", felt);

  // The scenes write white labels on buttons, and option buttons are tinted white when chosen and
  // grey when not: the face is a deep colour that white reads on and a grey tint dims.
  library.add("button", button({0.42f, 0.62f, 0.95f, 1}, {0.12f, 0.34f, 0.68f, 1}, {1, 1, 1, 0.08f}));
  library.add("button_dark", button({0.38f, 0.40f, 0.45f, 1}, {0.15f, 0.16f, 0.19f, 1}, {1, 1, 1, 0.06f}));

  // Near square, since panels are stretched to many shapes and the corners stretch with them.
  PictureSpec panel{600, 540, {}};
  panel.roundedRect(0, 0, 600, 540, 30, {0.34f, 0.36f, 0.41f, 1});
  panel.roundedRect(2.5f, 2.5f, 595, 535, 27.5f, {0.10f, 0.11f, 0.13f, 1});
  library.add("panel", panel);

  library.add("white", PictureSpec{16, 16, {}}.rect(0, 0, 16, 16, kWhite));
  library.add("circle", PictureSpec{256, 256, {}}.ellipse(128, 128, 127, 127, kWhite));
  library.add("ring", PictureSpec{256, 256, {}}.ring(128, 128, 120, 10, kWhite));
  library.add("shadow",
              PictureSpec{256, 256, {}}.radialGradient(128, 128, 127, {0, 0, 0, 0.55f}, {0, 0, 0, 0}));
}
