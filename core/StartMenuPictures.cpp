/*
 * Composes the start menu's pictures from simple shapes and hands them to the library under fixed
 * names. Both sound icons begin with a fresh speakerIcon() and add their own mark, two arcs or a
 * cross of two bars, so the face stays identical when the switch flips. The logo is two card()
 * calls and a round chip.
 */
#include "core/StartMenuPictures.h"

#include <cmath>
#include <vector>

namespace {
using engine::Color;
using engine::PictureSpec;
using engine::Vec2;

constexpr Color kIcon{1, 1, 1, 1};
constexpr Color kGold{1, 0.84f, 0.35f, 1};
constexpr Color kBlackSuit{0.08f, 0.08f, 0.1f, 1};
constexpr Color kRedSuit{0.8f, 0.08f, 0.1f, 1};
constexpr float kPi = 3.14159265f;

/// A round dark button face with a gold rim and a loudspeaker on its left.
PictureSpec speakerIcon() {
  PictureSpec p;
  p.width = p.height = 256;
  p.ellipse(128, 128, 124, 124, Color{0, 0, 0, 0.4f});
  p.ring(128, 128, 122, 6, kGold);
  p.rect(58, 102, 40, 52, kIcon);
  // The cone's narrow end repeats the box's right edge, x = 58 + 40 = 98 from y = 102 to 102 + 52
  // = 154, so the two shapes join without a gap.
  p.polygon({{98, 102}, {146, 64}, {146, 192}, {98, 154}}, kIcon);
  return p;
}

/// A thick arc around (cx, cy) from -45 to 45 degrees, as convex pieces.
void arc(PictureSpec& p, float cx, float cy, float inner, float outer) {
  constexpr int kPieces = 10;
  for (int i = 0; i < kPieces; ++i) {
    // Neighbouring pieces get their common angle from the same expression, so their edges meet:
    // piece 0 runs from -45 to -36 degrees and piece 1 starts at -36.
    const float a0 = (-45.0f + 90.0f * static_cast<float>(i) / kPieces) * kPi / 180.0f;
    const float a1 = (-45.0f + 90.0f * static_cast<float>(i + 1) / kPieces) * kPi / 180.0f;
    p.polygon({{cx + inner * std::cos(a0), cy + inner * std::sin(a0)},
               {cx + outer * std::cos(a0), cy + outer * std::sin(a0)},
               {cx + outer * std::cos(a1), cy + outer * std::sin(a1)},
               {cx + inner * std::cos(a1), cy + inner * std::sin(a1)}},
              kIcon);
  }
}

/// A straight bar of `width` from one point to another.
void bar(PictureSpec& p, Vec2 from, Vec2 to, float width) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // The normal, scaled to half the width. From (166, 96) to (214, 160) at width 16 the length is
  // 80 and the normal (-6.4, 4.8). The two points must differ, since the length is a divisor.
  const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
  p.polygon({{from.x + nx, from.y + ny},
             {to.x + nx, to.y + ny},
             {to.x - nx, to.y - ny},
             {from.x - nx, from.y - ny}},
            kIcon);
}

PictureSpec soundOnIcon() {
  PictureSpec p = speakerIcon();
  arc(p, 146, 128, 22, 36);
  arc(p, 146, 128, 50, 64);
  return p;
}

PictureSpec soundOffIcon() {
  PictureSpec p = speakerIcon();
  bar(p, {166, 96}, {214, 160}, 16);
  bar(p, {166, 160}, {214, 96}, 16);
  return p;
}

/// One upright playing card with its index and a large suit.
void card(PictureSpec& p, float x, float y, const char* rank, const char* suit, Color ink) {
  p.roundedRect(x + 10, y + 12, 220, 310, 24, Color{0, 0, 0, 0.35f});
  p.roundedRect(x, y, 220, 310, 24, Color{0.98f, 0.98f, 0.96f, 1});
  p.text(rank, x + 42, y + 50, 64, ink, engine::Font::SansBold);
  p.text(suit, x + 42, y + 108, 48, ink, engine::Font::Sans);
  p.text(suit, x + 120, y + 190, 130, ink, engine::Font::Sans);
}

PictureSpec logo() {
  PictureSpec p;
  // The canvas must hold the shadows too: the first card's ends at y = 30 + 12 + 310 = 352.
  p.width = 560;
  p.height = 360;
  card(p, 110, 30, "A", "\u2660", kBlackSuit);
  card(p, 230, 20, "K", "\u2665", kRedSuit);
  p.ellipse(430, 290, 58, 58, Color{0.75f, 0.1f, 0.12f, 1});
  p.ring(430, 290, 46, 10, kIcon);
  p.ellipse(430, 290, 30, 30, Color{0.85f, 0.15f, 0.17f, 1});
  return p;
}
}  // namespace

void registerStartMenuPictures(engine::PictureLibrary& library) {
  library.add("sound_on", soundOnIcon());
  library.add("sound_off", soundOffIcon());
  library.add("logo", logo());
}
