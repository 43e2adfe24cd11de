/*
 * Turns a picture's shape list into pixels. A scale and size are settled first, then the shapes
 * are laid in list order on a Canvas of premultiplied floats, which finish() turns into straight
 * 8-bit pixels. Geometric shapes work through a signed distance from pixel centre to edge,
 * negative inside, which coverageOf turns into a share of the pixel; texts take their coverage
 * from the alpha SDL_ttf renders. The size rules are shared by rasterize and paintedSide, so a
 * caller can know a painting's size before it is made.
 */
#include "engine/sdl/PictureRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {
namespace {

// Colour channels already multiplied by alpha, so that covering and blending are plain sums. The
// default is a fully clear pixel.
struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

Premul premultiplied(Color c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a,
          a};
}

// Blending premultiplied values keeps a fade to clear from dragging in the clear colour: halfway
// from opaque red to clear black is (0.5, 0, 0, 0.5), still pure red at half alpha.
Premul mix(Premul a, Premul b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Premultiplied float pixels, painted shape over shape. Pixel coordinates are the picture's
/// scaled up; a clear border of `pad` pixels lies around them.
class Canvas {
 public:
  // px_ is sized from w_ and h_, so those must stay declared before it. Both already include the
  // border on each side.
  Canvas(int w, int h, float scale, int pad)
      : w_(w + 2 * pad), h_(h + 2 * pad), pad_(pad), scale_(scale), px_(static_cast<std::size_t>(w_) * h_) {}

  [[nodiscard]] float scale() const { return scale_; }
  [[nodiscard]] bool contains(int x, int y) const {
    return x + pad_ >= 0 && y + pad_ >= 0 && x + pad_ < w_ && y + pad_ < h_;
  }

  /// Lays colour `c` over the pixel (x, y), which must be on the canvas.
  void over(int x, int y, Premul c, float coverage) {
    // Coverage scales the colour and its alpha alike. White at alpha 0.5 covering half a pixel
    // adds 0.25 to each channel, and what lay there keeps 1 - 0.25 = 0.75 of itself.
    if (coverage <= 0) return;
    Premul& d = px_[static_cast<std::size_t>(y + pad_) * w_ + (x + pad_)];
    const float k = 1 - c.a * coverage;
    d = {c.r * coverage + d.r * k, c.g * coverage + d.g * k, c.b * coverage + d.b * k,
         c.a * coverage + d.a * k};
  }

  /// Calls `paint(x, y, px, py)` for each pixel of the box (picture units, widened by a pixel
  /// for the soft edge), with the pixel's centre in canvas pixels.
  template <class Paint>
  void forBox(float x0, float y0, float x1, float y1, const Paint& paint) {
    // The box is cut to the canvas with its border, which is why the shape painters may call
    // over() without asking contains() first. At scale 2 a left edge of 2.5 starts at floor(5) - 1
    // = 4.
    const int ix0 = std::max(-pad_, static_cast<int>(std::floor(std::min(x0, x1) * scale_)) - 1);
    const int iy0 = std::max(-pad_, static_cast<int>(std::floor(std::min(y0, y1) * scale_)) - 1);
    const int ix1 = std::min(w_ - pad_, static_cast<int>(std::ceil(std::max(x0, x1) * scale_)) + 1);
    const int iy1 = std::min(h_ - pad_, static_cast<int>(std::ceil(std::max(y0, y1) * scale_)) + 1);
    for (int y = iy0; y < iy1; ++y)
      for (int x = ix0; x < ix1; ++x) paint(x, y, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  }

  /// Straight 8-bit pixels; fully clear pixels take the colour of their neighbours so that
  /// filtering at the edges does not bleed in black.
  [[nodiscard]] RasterImage finish() const {
    RasterImage out;
    out.width = w_;
    out.height = h_;
    out.pixels.assign(px_.size(), 0);
    auto byte = [](float v) {
      return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (std::size_t i = 0; i < px_.size(); ++i) {
      const Premul& p = px_[i];
      // Alpha this low would round to 0. Skipping it also avoids dividing by zero, and leaves the
      // pixel to the second loop, which tells clear pixels by their zero alpha byte.
      if (p.a <= 0.5f / 255) continue;
      out.pixels[i] = byte(p.a) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 | byte(p.b / p.a);
    }
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
        if (out.pixels[i] >> 24) continue;
        float r = 0, g = 0, b = 0, n = 0;
        // Neighbours are read from px_, not from out.pixels, so colours filled in by this loop do
        // not spread on: just the one-pixel rim next to painted pixels gets a colour, and its
        // alpha stays 0.
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
            const Premul& p = px_[static_cast<std::size_t>(ny) * w_ + nx];
            if (p.a <= 0.5f / 255) continue;
            r += p.r / p.a, g += p.g / p.a, b += p.b / p.a, n += 1;
          }
        if (n > 0) out.pixels[i] = byte(r / n) << 16 | byte(g / n) << 8 | byte(b / n);
      }
    return out;
  }

 private:
  int w_, h_, pad_;
  float scale_;
  std::vector<Premul> px_;
};

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Makes a soft edge one pixel wide. A centre on the edge (0) gives 0.5, half a pixel inside (-0.5)
// gives 1, and half a pixel outside gives 0.
float coverageOf(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Distance to a box with centre (cx, cy), half sides hw and hh and corner radius r, found by
// shrinking the box by r and taking r off the result. With hw 10, hh 5, r 2 and a point 10 right
// of the centre, qx is 2 and qy is -3, so the result is 2 + 0 - 2 = 0: on the edge.
float roundedBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
  r = std::clamp(r, 0.0f, std::min(hw, hh));
  const float qx = std::fabs(px - cx) - hw + r, qy = std::fabs(py - cy) - hh + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float ellipseDistance(float px, float py, float cx, float cy, float rx, float ry) {
  const float dx = px - cx, dy = py - cy;
  // Circles get the exact distance. This test comes before the one for empty radii, so the
  // division below is reached with two positive radii.
  if (std::fabs(rx - ry) < 1e-3f) return std::sqrt(dx * dx + dy * dy) - rx;
  if (rx <= 0 || ry <= 0) return 1e9f;
  // Distance to the rim, to first order: exact enough across the one pixel of soft edge.
  const float k0 = std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry));
  const float k1 = std::sqrt(dx * dx / (rx * rx * rx * rx) + dy * dy / (ry * ry * ry * ry));
  // k1 is zero at the centre, where the quotient would be 0 / 0. The nearest rim there lies at the
  // smaller radius.
  if (k1 <= 0) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

// Keeps the squared distance to the nearest edge and counts windings to find the sign. Any winding
// other than zero is inside, so parts that overlap in the same direction stay filled. The last
// point is joined to the first by the modulo.
float polygonDistance(float px, float py, const std::vector<Vec2>& pts) {
  float best = 1e30f;
  int winding = 0;
  for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % n];
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float len2 = ex * ex + ey * ey;
    // Two equal points in a row make an edge of no length; t = 0 then measures to the point itself
    // instead of dividing by zero.
    const float t = len2 > 0 ? std::clamp(((px - a.x) * ex + (py - a.y) * ey) / len2, 0.0f, 1.0f) : 0;
    const float dx = px - (a.x + ex * t), dy = py - (a.y + ey * t);
    best = std::min(best, dx * dx + dy * dy);
    const float side = ex * (py - a.y) - ey * (px - a.x);
    // One end of an edge counts as on the row and the other does not, so a row passing exactly
    // through a corner is not counted twice.
    if (a.y <= py) {
      if (b.y > py && side > 0) ++winding;
    } else if (b.y <= py && side < 0) {
      --winding;
    }
  }
  const float d = std::sqrt(best);
  return winding != 0 ? -d : d;
}

void paintText(Canvas& canvas, const Shape& s, FontLibrary& fonts) {
  const float scale = canvas.scale();
  const int size = std::max(1, static_cast<int>(std::lround(s.size * scale)));
  TTF_Font* font = fonts.font(s.font, size);
  if (!font) return;
  std::vector<std::string> lines;
  std::stringstream in(s.text);
  // An empty text yields no lines, and a line break at the very end adds none, so neither shifts
  // the block.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) return;
  const int skip = TTF_FontLineSkip(font);
  // The block of lines is centred on y by the capitals. With y at 100, capitals 20 high, a skip of
  // 30 and three lines, the first baseline is 100 + 10 - 30 = 80; the middle one falls on 110, and
  // its capitals span 90 to 110.
  const float firstBaseline = s.y * scale + static_cast<float>(fonts.capHeight(s.font, size)) / 2 -
                              static_cast<float>(skip) * static_cast<float>(lines.size() - 1) / 2;
  const Premul c = premultiplied(s.color);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but still takes its place, because the row offset comes from i.
    if (lines[i].empty()) continue;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) continue;
    SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!glyphs) continue;
    const float w = static_cast<float>(glyphs->w);
    const float left = s.align < 0 ? s.x * scale : s.align > 0 ? s.x * scale - w : s.x * scale - w / 2;
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(
        std::lround(firstBaseline + static_cast<float>(skip) * static_cast<float>(i) - TTF_FontAscent(font)));
    // A turned text lands each pixel at its mirror image through the text's anchor point.
    const int ax = static_cast<int>(std::lround(2 * s.x * scale)) - 1;
    // The -1 is there because pixel n covers n to n + 1. Turned about 10, pixel 10 must land on 9,
    // and 2 * 10 - 1 - 10 gives that.
    const int ay = static_cast<int>(std::lround(2 * s.y * scale)) - 1;
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(glyphs->pixels) + static_cast<std::ptrdiff_t>(y) * glyphs->pitch);
      for (int x = 0; x < glyphs->w; ++x) {
        const int px = s.turned ? ax - (x0 + x) : x0 + x, py = s.turned ? ay - (y0 + y) : y0 + y;
        // Glyphs may run past the picture, and this loop is not cut to the canvas as forBox is, so
        // each pixel must be checked before over() indexes with it.
        if (canvas.contains(px, py)) canvas.over(px, py, c, static_cast<float>(row[x] >> 24) / 255.0f);
      }
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
  }
}

void paint(Canvas& canvas, const Shape& s, FontLibrary* fonts) {
  const float k = canvas.scale();
  const Premul c = premultiplied(s.color);
  switch (s.kind) {
    case Shape::Kind::Rect:
    case Shape::Kind::RoundedRect: {
      const float r = s.kind == Shape::Kind::Rect ? 0 : s.radius * k;
      const float cx = (s.x + s.w / 2) * k, cy = (s.y + s.h / 2) * k, hw = s.w / 2 * k, hh = s.h / 2 * k;
      canvas.forBox(s.x, s.y, s.x + s.w, s.y + s.h, [&](int x, int y, float px, float py) {
        canvas.over(x, y, c, coverageOf(roundedBoxDistance(px, py, cx, cy, hw, hh, r)));
      });
      break;
    }
    case Shape::Kind::Ellipse:
      // Here x and y are the centre and w and h the two radii, unlike the rectangles, whose x and
      // y are the top left corner.
      canvas.forBox(s.x - s.w, s.y - s.h, s.x + s.w, s.y + s.h, [&](int x, int y, float px, float py) {
        canvas.over(x, y, c, coverageOf(ellipseDistance(px, py, s.x * k, s.y * k, s.w * k, s.h * k)));
      });
      break;
    case Shape::Kind::Ring: {
      // w is the radius to the middle of the band and radius is the band's thickness: w 10 with
      // radius 4 paints from 8 to 12.
      const float outer = s.w + s.radius / 2;
      canvas.forBox(s.x - outer, s.y - outer, s.x + outer, s.y + outer,
                    [&](int x, int y, float px, float py) {
                      const float d = length(px - s.x * k, py - s.y * k) - s.w * k;
                      canvas.over(x, y, c, coverageOf(std::fabs(d) - s.radius * k / 2));
                    });
      break;
    }
    case Shape::Kind::Polygon: {
      if (s.points.size() < 3) break;
      std::vector<Vec2> pts;
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (Vec2 p : s.points) {
        // The points are scaled for the distance test, which works in canvas pixels, while the box
        // stays in picture units because forBox scales it itself.
        pts.push_back({p.x * k, p.y * k});
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      canvas.forBox(x0, y0, x1, y1, [&](int x, int y, float px, float py) {
        canvas.over(x, y, c, coverageOf(polygonDistance(px, py, pts)));
      });
      break;
    }
    case Shape::Kind::LinearGradient: {
      const Premul bottom = premultiplied(s.color2);
      const float cx = (s.x + s.w / 2) * k, cy = (s.y + s.h / 2) * k, hw = s.w / 2 * k, hh = s.h / 2 * k;
      canvas.forBox(s.x, s.y, s.x + s.w, s.y + s.h, [&](int x, int y, float px, float py) {
        const float t = s.h > 0 ? std::clamp((py / k - s.y) / s.h, 0.0f, 1.0f) : 0;
        canvas.over(x, y, mix(c, bottom, t), coverageOf(roundedBoxDistance(px, py, cx, cy, hw, hh, 0)));
      });
      break;
    }
    case Shape::Kind::RadialGradient: {
      const Premul outerColor = premultiplied(s.color2);
      // The disc's radius is w alone. Past the rim t stays at 1, so the soft edge takes the outer
      // colour.
      canvas.forBox(s.x - s.w, s.y - s.w, s.x + s.w, s.y + s.w, [&](int x, int y, float px, float py) {
        const float d = length(px - s.x * k, py - s.y * k);
        const float t = s.w > 0 ? std::clamp(d / (s.w * k), 0.0f, 1.0f) : 1;
        canvas.over(x, y, mix(c, outerColor, t), coverageOf(d - s.w * k));
      });
      break;
    }
    case Shape::Kind::Text:
      if (fonts) paintText(canvas, s, *fonts);
      break;
  }
}

}  // namespace

std::string PictureRasterizer::drawingVersion(const std::string& fontDirectory) {
  std::string out = "painting " + std::to_string(kVersion);
  // The version of the library in use at run time is asked for, not that of the headers, since it
  // is the one that shapes the glyphs.
  const SDL_version* ttf = TTF_Linked_Version();
  out += ", SDL_ttf " + std::to_string(ttf->major) + "." + std::to_string(ttf->minor) + "." +
         std::to_string(ttf->patch);
  int major = 0, minor = 0, patch = 0;
  TTF_GetFreeTypeVersion(&major, &minor, &patch);
  out += ", FreeType " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  out += ", fonts " + FontLibrary::filesIdentity(fontDirectory);
  return out;
}

namespace {
// Lowers the scale when the longer side would pass kMaxSide, for both sides alike so the
// proportions hold: 8192 x 100 at scale 1 is painted at 0.5.
float scaleFor(const PictureSpec& spec, float scale) {
  const float largest = static_cast<float>(std::max(spec.width, spec.height));
  if (largest * scale > PictureRasterizer::kMaxSide) scale = PictureRasterizer::kMaxSide / largest;
  return scale > 0 ? scale : 1;
}
int sideAt(int length, float scale) {
  // The small amount taken off keeps rounding noise from adding a pixel: 300.0001 gives 300, while
  // 300.5 gives 301.
  return std::clamp(static_cast<int>(std::ceil(static_cast<float>(length) * scale - 1e-3f)), 1,
                    PictureRasterizer::kMaxSide);
}
}  // namespace

int PictureRasterizer::paintedSide(const PictureSpec& spec, int length, int power) {
  return sideAt(length, scaleFor(spec, std::ldexp(1.0f, power)));
}

RasterImage PictureRasterizer::rasterize(const PictureSpec& spec, float scale, int padding) const {
  // The limited scale must be settled before the sides and the canvas are made, or the shapes
  // would be drawn larger than the pixels allotted to them.
  scale = scaleFor(spec, scale);
  const int w = sideAt(spec.width, scale);
  const int h = sideAt(spec.height, scale);
  Canvas canvas(w, h, scale, std::clamp(padding, 0, 64));
  for (const Shape& shape : spec.shapes) paint(canvas, shape, fonts_);
  RasterImage out = canvas.finish();
  out.padding = std::clamp(padding, 0, 64);
  return out;
}

}  // namespace engine::sdl
