#include "table/TablePictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::Color;
using engine::Font;
using engine::PictureSpec;
using engine::Vec2;

namespace {
constexpr Color kGold{0.93f, 0.78f, 0.36f, 1};
constexpr Color kGoldFaint{0.93f, 0.78f, 0.36f, 0.55f};

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A band along the arc of a circle, from x0 to x1, on the lower half of the circle.
std::vector<Vec2> arcBand(float cx, float cy, float r, float thickness, float x0, float x1) {
  std::vector<Vec2> band;
  const int steps = 16;
  for (int pass = 0; pass < 2; ++pass) {
    const float radius = pass == 0 ? r + thickness / 2 : r - thickness / 2;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(pass == 0 ? i : steps - i) / static_cast<float>(steps);
      const float x = x0 + (x1 - x0) * t;
      band.push_back({x, cy + std::sqrt(radius * radius - (x - cx) * (x - cx))});
    }
  }
  return band;
}

// The padded rail along the players' side, the dealer's edge and the printed arc under the
// dealer's cards, for the 2560 x 1440 layout and stretched across a wider screen (picture y runs
// down: a scene height h is picture row 720 - h). The rail lies low and nearly flat under the
// seats, so split hands and bets keep the felt.
PictureSpec tableLayout() {
  PictureSpec p{2560, 1440, {}};
  // The rail: its top edge sags from row 1303 at the sides to 1318 in the middle.
  auto railTop = [](float x, float drop) {
    const float t = (x - 1280) / 1280;
    return 1303 + drop + 15 * (1 - t * t);
  };
  for (const auto& [drop, colour] :
       {std::pair{0.0f, Color{0.30f, 0.17f, 0.08f, 1}}, std::pair{7.0f, Color{0.16f, 0.09f, 0.05f, 1}}}) {
    std::vector<Vec2> band;
    for (int i = 0; i <= 16; ++i) {
      const float x = 2560.0f * static_cast<float>(i) / 16.0f;
      band.push_back({x, railTop(x, drop)});
    }
    band.push_back({2560, 1440});
    band.push_back({0, 1440});
    p.polygon(band, colour);
  }
  std::vector<Vec2> line;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i <= 16; ++i) {
      const float x = 2560.0f * static_cast<float>(pass == 0 ? i : 16 - i) / 16.0f;
      line.push_back({x, railTop(x, pass == 0 ? -26.0f : -22.0f)});
    }
  p.polygon(line, kGoldFaint);
  // The dealer's edge along the top.
  p.rect(0, 0, 2560, 34, {0.32f, 0.17f, 0.08f, 1});
  p.rect(0, 34, 2560, 5, {0.55f, 0.33f, 0.16f, 1});
  // The printed arc just under the dealer's cards, and its lines.
  p.polygon(arcBand(1280, 458 - 10009, 10009, 5, 680, 1880), kGold);
  return p;
}

// A line printed on the felt, in a box that just holds it, so that what lies over it can be told
// (a notice covers it whole; nothing may cut it).
PictureSpec feltPrint(const std::string& line, int width, int height, float size, Color colour, Font font) {
  PictureSpec p{width, height, {}};
  p.text(line, static_cast<float>(width) / 2, static_cast<float>(height) / 2, size, colour, font);
  return p;
}

PictureSpec betSpot(int size) {
  const float c = static_cast<float>(size) / 2;
  PictureSpec p{size, size, {}};
  p.ellipse(c, c, c - 3, c - 3, {1, 1, 1, 0.07f});
  p.ring(c, c, c - 5, 5, {1, 1, 1, 0.8f});
  p.ring(c, c, c - 16, 2, {1, 1, 1, 0.35f});
  return p;
}

PictureSpec shoe() {
  PictureSpec p{280, 220, {}};
  p.polygon({{40, 60}, {240, 20}, {270, 150}, {70, 200}}, {0.09f, 0.08f, 0.08f, 1});
  p.polygon({{40, 60}, {240, 20}, {250, 44}, {50, 86}}, {0.22f, 0.2f, 0.2f, 1});
  // The mouth with the next card showing.
  p.polygon({{30, 110}, {110, 92}, {124, 170}, {44, 190}}, {0.6f, 0.08f, 0.1f, 1});
  p.polygon({{38, 118}, {104, 103}, {114, 162}, {50, 178}}, {0.8f, 0.15f, 0.17f, 1});
  p.polygon({{20, 104}, {118, 82}, {126, 94}, {28, 116}}, kGold);
  return p;
}

PictureSpec trayBase() {
  PictureSpec p{220, 30, {}};
  p.roundedRect(0, 4, 220, 26, 8, {0.1f, 0.09f, 0.08f, 1});
  p.rect(8, 4, 204, 4, {0.35f, 0.33f, 0.3f, 1});
  return p;
}

PictureSpec trayFrame() {
  PictureSpec p{220, 140, {}};
  p.rect(20, 6, 180, 134, {1, 1, 1, 0.06f});
  p.rect(14, 0, 6, 140, {0.75f, 0.8f, 0.85f, 0.7f});
  p.rect(200, 0, 6, 140, {0.75f, 0.8f, 0.85f, 0.7f});
  p.rect(6, 0, 208, 6, {0.75f, 0.8f, 0.85f, 0.8f});
  return p;
}

// Both sides of the discarded stack; stretched upward with it.
PictureSpec trayEdges() {
  PictureSpec p{164, 8, {}};
  p.rect(0, 0, 3, 8, {0.45f, 0.45f, 0.5f, 1});
  p.rect(161, 0, 3, 8, {0.45f, 0.45f, 0.5f, 1});
  return p;
}

PictureSpec trayCard() {
  PictureSpec p{160, 18, {}};
  p.roundedRect(0, 0, 160, 18, 4, {0.95f, 0.95f, 0.95f, 1});
  p.roundedRect(4, 3, 152, 12, 3, {0.7f, 0.1f, 0.14f, 1});
  return p;
}

// The dealer's chip rack, long and low along the dealer's edge: eight tubes of chips seen from above.
PictureSpec chipTray() {
  PictureSpec p{700, 64, {}};
  p.roundedRect(0, 0, 700, 64, 14, {0.18f, 0.1f, 0.05f, 1});
  p.roundedRect(8, 6, 684, 52, 10, {0.08f, 0.05f, 0.03f, 1});
  const Color colours[] = {{0.5f, 0.2f, 0.65f, 1},   {0.12f, 0.12f, 0.12f, 1}, {0.1f, 0.55f, 0.25f, 1},
                           {0.8f, 0.1f, 0.12f, 1},   {0.8f, 0.1f, 0.12f, 1},   {0.1f, 0.55f, 0.25f, 1},
                           {0.12f, 0.12f, 0.12f, 1}, {0.5f, 0.2f, 0.65f, 1}};
  for (int tube = 0; tube < 8; ++tube) {
    const float x = 14 + static_cast<float>(tube) * 85;
    for (int chip = 0; chip < 6; ++chip) {
      const float y = 9 + static_cast<float>(chip) * 8;
      p.roundedRect(x, y, 78, 7, 3, colours[tube]);
      p.rect(x + 13, y + 2, 10, 3, {1, 1, 1, 0.6f});
      p.rect(x + 55, y + 2, 10, 3, {1, 1, 1, 0.6f});
    }
  }
  return p;
}

Color greyed(Color c) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {grey + (c.r - grey) * 0.35f, grey + (c.g - grey) * 0.35f, grey + (c.b - grey) * 0.35f, c.a};
}

// A rounded button with its label, at twice its size on the table; the not pressable look is the
// face greyed, which the engine dims further.
PictureSpec labelButton(const std::string& label, Color face, bool on, int width = 270, int height = 130) {
  const float w = 2.0f * static_cast<float>(width), h = 2.0f * static_cast<float>(height);
  PictureSpec p{2 * width, 2 * height, {}};
  const Color base = on ? face : greyed(face);
  p.roundedRect(0, 10, w, h - 10, 48, shade(base, 0.55f));
  p.roundedRect(0, 0, w, h - 14, 48, base);
  p.verticalGradient(14, 10, w - 28, h * 0.4f, {1, 1, 1, 0.25f}, {1, 1, 1, 0});
  // Long labels in the narrow face, so that every label is as tall.
  const bool longLabel = label.size() > 6;
  p.text(label, w / 2, (h - 14) / 2, longLabel ? 72.0f : 88.0f, {1, 1, 1, 1},
         longLabel ? Font::SansCondensedBold : Font::SansBold);
  return p;
}

// A result mark beside a hand, at twice its size on the table (70 units high there).
PictureSpec badge(const std::string& label, Color face, int width, int height = 70) {
  const float w = 2.0f * static_cast<float>(width), h = 2.0f * static_cast<float>(height);
  PictureSpec p{2 * width, 2 * height, {}};
  const float r = h * 0.43f;
  p.roundedRect(0, 8, w, h - 8, r, shade(face, 0.5f));
  p.roundedRect(0, 0, w, h - 12, r, face);
  p.roundedRect(8, 8, w - 16, h - 28, r - 8, {1, 1, 1, 0.12f});
  p.roundedRect(12, 12, w - 24, h - 36, r - 12, face);
  // As tall as the face allows, and narrow enough to leave room at both ends (capitals of this
  // face are about 0.72 of the size wide).
  const float size = std::min(h * 0.63f, w * 0.8f / (0.72f * static_cast<float>(label.size())));
  p.text(label, w / 2, (h - 12) / 2, size, {1, 1, 1, 1}, Font::SansBold);
  return p;
}

// A dark plate with a gold edge, for notices and offers over the felt.
PictureSpec plate(int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  PictureSpec p{width, height, {}};
  p.roundedRect(0, 0, w, h, 24, kGold);
  p.roundedRect(4, 4, w - 8, h - 8, 21, {0.05f, 0.07f, 0.08f, 0.95f});
  return p;
}

// Points down at a bet spot or a hand.
PictureSpec arrow() {
  PictureSpec p{128, 104, {}};
  p.polygon({{4, 4}, {124, 4}, {64, 100}}, shade(kGold, 0.55f));
  p.polygon({{16, 12}, {112, 12}, {64, 86}}, kGold);
  return p;
}

// The right and wrong marks of basic-strategy practice: a tick or a cross on a disc.
PictureSpec markDisc(bool right) {
  PictureSpec p{140, 140, {}};
  const Color face = right ? Color{0.13f, 0.6f, 0.28f, 1} : Color{0.75f, 0.12f, 0.12f, 1};
  p.ellipse(70, 74, 66, 66, shade(face, 0.5f));
  p.ellipse(70, 70, 66, 66, face);
  p.ring(70, 70, 58, 4, {1, 1, 1, 0.35f});
  const Color white{1, 1, 1, 1};
  if (right) {
    p.polygon({{34, 72}, {48, 58}, {62, 74}, {96, 38}, {110, 52}, {62, 102}}, white);
  } else {
    p.polygon({{40, 54}, {54, 40}, {100, 86}, {86, 100}}, white);
    p.polygon({{86, 40}, {100, 54}, {54, 100}, {40, 86}}, white);
  }
  return p;
}

// The quick displays' toggle: a dark plate with a gold triangle at its right end, pointing up
// while the display is open (press to close) and down while it is closed.
PictureSpec toggleArrow(bool up) {
  PictureSpec p{280, 130, {}};
  p.roundedRect(0, 0, 280, 130, 22, {0.08f, 0.1f, 0.12f, 0.92f});
  if (up)
    p.polygon({{200, 88}, {256, 88}, {228, 42}}, kGold);
  else
    p.polygon({{200, 42}, {256, 42}, {228, 88}}, kGold);
  return p;
}

// A felt for the whole screen: a lit centre fading to the edges, and a faint printed pattern
// on some, so that the eight tables tell apart at a glance.
enum class FeltPattern { Plain, Pinstripe, Diamonds };
PictureSpec felt(Color centre, Color edge, FeltPattern pattern) {
  PictureSpec p{640, 360, {}};
  p.rect(0, 0, 640, 360, edge);
  p.radialGradient(320, 165, 410, centre, edge);
  const Color ink{1, 1, 1, 0.05f};
  if (pattern == FeltPattern::Pinstripe) {
    for (float x = -360; x < 640; x += 28)
      p.polygon({{x, 360}, {x + 3, 360}, {x + 363, 0}, {x + 360, 0}}, ink);
  } else if (pattern == FeltPattern::Diamonds) {
    for (float y = 0; y <= 360; y += 40)
      for (float x = (static_cast<int>(y) / 40) % 2 == 0 ? 0.0f : 30.0f; x <= 640; x += 60)
        p.polygon({{x, y - 12}, {x + 9, y}, {x, y + 12}, {x - 9, y}}, ink);
  }
  return p;
}

PictureSpec totalBox() {
  PictureSpec p{120, 56, {}};
  p.roundedRect(0, 0, 120, 56, 18, {0, 0, 0, 0.68f});
  p.roundedRect(2, 2, 116, 52, 16, {1, 1, 1, 0.1f});
  return p;
}
}  // namespace

void registerTablePictures(engine::PictureLibrary& library) {
  library.add("table_layout", tableLayout());
  library.add("felt_print_blackjack",
              feltPrint("BLACKJACK PAYS 3 TO 2", 660, 58, 46, kGold, Font::SerifBold));
  library.add("felt_print_insurance",
              feltPrint("INSURANCE PAYS 2 TO 1", 440, 42, 32, kGoldFaint, Font::Serif));
  library.add("table_default",
              felt({0.004f, 0.155f, 0.042f, 1}, {0.001f, 0.072f, 0.019f, 1}, FeltPattern::Plain));
  library.add("table_black",
              felt({0.16f, 0.16f, 0.17f, 1}, {0.03f, 0.03f, 0.035f, 1}, FeltPattern::Pinstripe));
  library.add("table_teal", felt({0.04f, 0.40f, 0.42f, 1}, {0.01f, 0.16f, 0.18f, 1}, FeltPattern::Plain));
  library.add("table_green", felt({0.22f, 0.56f, 0.14f, 1}, {0.08f, 0.27f, 0.05f, 1}, FeltPattern::Diamonds));
  library.add("table_orange", felt({0.78f, 0.40f, 0.08f, 1}, {0.36f, 0.15f, 0.03f, 1}, FeltPattern::Plain));
  library.add("table_red", felt({0.58f, 0.07f, 0.09f, 1}, {0.24f, 0.02f, 0.04f, 1}, FeltPattern::Diamonds));
  library.add("table_gray", felt({0.44f, 0.45f, 0.47f, 1}, {0.19f, 0.20f, 0.21f, 1}, FeltPattern::Pinstripe));
  library.add("table_blue", felt({0.10f, 0.24f, 0.60f, 1}, {0.03f, 0.08f, 0.27f, 1}, FeltPattern::Plain));
  library.add("bet_spot", betSpot(160));
  library.add("bet_spot_small", betSpot(100));
  library.add("shoe", shoe());
  library.add("tray_base", trayBase());
  library.add("tray_frame", trayFrame());
  library.add("tray_edges", trayEdges());
  library.add("tray_card", trayCard());
  library.add("chip_tray", chipTray());
  library.add("total_box", totalBox());
  library.add("deal_on", labelButton("DEAL", {0.85f, 0.62f, 0.12f, 1}, true));
  library.add("deal_off", labelButton("DEAL", {0.85f, 0.62f, 0.12f, 1}, false));
  const struct {
    const char* name;
    const char* label;
    Color face;
  } actions[] = {{"hit", "HIT", {0.13f, 0.55f, 0.25f, 1}},
                 {"stand", "STAND", {0.75f, 0.14f, 0.14f, 1}},
                 {"double", "DOUBLE", {0.85f, 0.5f, 0.1f, 1}},
                 {"split", "SPLIT", {0.16f, 0.36f, 0.75f, 1}},
                 // A colour of its own, as the chart's surrender purple: a grey face reads as dimmed.
                 {"surrender", "SURRENDER", {0.5f, 0.24f, 0.7f, 1}}};
  for (const auto& a : actions) {
    library.add(std::string(a.name) + "_on", labelButton(a.label, a.face, true));
    library.add(std::string(a.name) + "_off", labelButton(a.label, a.face, false));
  }
  // Widths fit each word at the table's label size with room at both ends.
  library.add("badge_win", badge("WIN", {0.13f, 0.6f, 0.28f, 1}, 180));
  library.add("badge_lose", badge("LOSE", {0.7f, 0.12f, 0.12f, 1}, 180));
  library.add("badge_push", badge("PUSH", {0.3f, 0.4f, 0.6f, 1}, 180));
  library.add("badge_bust", badge("BUST", {0.8f, 0.1f, 0.1f, 1}, 180));
  library.add("badge_blackjack", badge("BLACKJACK", {0.8f, 0.55f, 0.08f, 1}, 330));
  // The drills' right and wrong answers, shown large.
  library.add("badge_correct", badge("CORRECT", {0.13f, 0.6f, 0.28f, 1}, 320, 100));
  library.add("badge_wrong", badge("WRONG", {0.7f, 0.12f, 0.12f, 1}, 320, 100));
  library.add("mark_correct", markDisc(true));
  library.add("mark_wrong", markDisc(false));
  library.add("notice", plate(900, 110));
  library.add("offer_panel", plate(360, 240));
  library.add("out_of_chips_panel", plate(980, 240));
  library.add("arrow", arrow());
  library.add("arrow_up", toggleArrow(true));
  library.add("arrow_down", toggleArrow(false));
  library.add("main_menu", labelButton("MAIN MENU", {0.16f, 0.36f, 0.75f, 1}, true, 440, 110));
  library.add("end_training", labelButton("END TRAINING", {0.16f, 0.36f, 0.75f, 1}, true, 440, 110));
  library.add("back_to_table", labelButton("BACK TO TABLE", {0.13f, 0.55f, 0.25f, 1}, true, 440, 110));
}
