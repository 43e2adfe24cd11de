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
constexpr float kCardRadius = 20;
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
// of the pip area from the top.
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

PictureSpec cardFace(int sprite) {
  const int rank = rankIndex(sprite), suit = suitIndex(sprite);
  const Color ink = suit == 1 || suit == 2 ? kRed : kBlack;
  const std::string label = kRankLabels[static_cast<std::size_t>(rank)];
  const std::string glyph = kSuitGlyphs[static_cast<std::size_t>(suit)];
  PictureSpec p = cardBlank(kCardWhite);
  // Large indices in two corners, so a fanned hand reads at a glance.
  const bool ten = label.size() > 1;
  const float rankSize = ten ? 52 : 66, rankX = ten ? 40 : 36;
  p.text(label, rankX, 46, rankSize, ink, Font::SansBold);
  p.text(glyph, 36, 104, 54, ink);
  p.text(label, kCardW - rankX, kCardH - 46, rankSize, ink, Font::SansBold);
  p.text(glyph, kCardW - 36, kCardH - 104, 54, ink);

  if (rank == 12) {  // ace: one big pip
    p.text(glyph, 125, 178, 190, ink);
  } else if (rank >= 9) {  // court cards: a framed letter
    const Color frame = ink, fill{1, 0.955f, 0.86f, 1};
    p.roundedRect(70, 40, 110, 270, 10, frame);
    p.roundedRect(75, 45, 100, 260, 7, fill);
    p.roundedRect(81, 51, 88, 248, 5, Color{ink.r, ink.g, ink.b, 0.18f});
    p.roundedRect(84, 54, 82, 242, 4, fill);
    p.text(label, 125, 172, 118, ink, Font::SerifBold);
    p.text(glyph, 100, 80, 34, ink);
    p.text(glyph, 150, 270, 34, ink);
  } else {
    const float columns[3] = {93, 125, 157}, top = 80, bottom = 270;
    const float pipSize = rankValue(rank) >= 9 ? 40 : 46;
    for (const Pip& pip : pipsOf(rankValue(rank)))
      p.text(glyph, columns[pip.column], top + (bottom - top) * pip.row, pipSize, ink);
  }
  return p;
}

PictureSpec cardBack() {
  const Color red{0.55f, 0.04f, 0.10f, 1}, lattice{0.70f, 0.13f, 0.20f, 1}, gold{0.90f, 0.74f, 0.40f, 1};
  PictureSpec p = cardBlank(kCardWhite);
  p.roundedRect(12, 12, kCardW - 24, kCardH - 24, 12, red);
  p.roundedRect(20, 20, kCardW - 40, kCardH - 40, 8, gold);
  p.roundedRect(23, 23, kCardW - 46, kCardH - 46, 6, red);
  // A diamond lattice inside the gold line.
  const float cell = 20, half = 8.5f;
  for (float y = 36; y <= kCardH - 36; y += cell)
    for (float x = 35; x <= kCardW - 35; x += cell)
      p.polygon({{x, y - half}, {x + half, y}, {x, y + half}, {x - half, y}}, lattice);
  p.ellipse(125, 175, 44, 44, red);
  p.ring(125, 175, 38, 5, gold);
  p.ring(125, 175, 28, 2, gold);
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

  library.add("chip_5", chip({0.80f, 0.10f, 0.12f, 1}, kWhite, kWhite, "5", 70));
  library.add("chip_25", chip({0.07f, 0.50f, 0.23f, 1}, kWhite, kWhite, "25", 62));
  library.add("chip_100", chip({0.11f, 0.11f, 0.12f, 1}, kWhite, kWhite, "100", 48));
  library.add("chip_500", chip({0.42f, 0.15f, 0.58f, 1}, kWhite, kWhite, "500", 48));
  // The half chip is smaller than the others on the same square.
  library.add("chip_half", chip({0.95f, 0.95f, 0.93f, 1}, {0.20f, 0.42f, 0.78f, 1}, {0.15f, 0.15f, 0.18f, 1},
                                "\u00bd", 52, 80));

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
