#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/World.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {
constexpr int kPicturePadding = 1;
// The size layouts are authored for.
constexpr float kReferenceWidth = 2560, kReferenceHeight = 1440;

/// The power of two of the scale a picture is painted at to be shown `needed` times its size.
int powerFor(float needed) {
  return std::clamp(static_cast<int>(std::ceil(std::log2(needed) - 1e-3f)), -6, 1);
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void tint(SDL_Texture* texture, Color c) {
  SDL_SetTextureColorMod(texture, byte(c.r), byte(c.g), byte(c.b));
  SDL_SetTextureAlphaMod(texture, byte(c.a));
}

class Fingerprint {
 public:
  void add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  void add(float v) { add(&v, sizeof v); }
  void add(int v) { add(&v, sizeof v); }
  void add(Color c) {
    for (float v : {c.r, c.g, c.b, c.a}) add(v);
  }
  [[nodiscard]] std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// Pictures may be registered again under the same name (charts that follow the rules), so
// textures are checked against what the library holds now.
std::uint64_t fingerprintOf(const PictureSpec& spec) {
  Fingerprint f;
  f.add(spec.width);
  f.add(spec.height);
  for (const Shape& s : spec.shapes) {
    f.add(static_cast<int>(s.kind));
    f.add(s.color);
    f.add(s.color2);
    for (float v : {s.x, s.y, s.w, s.h, s.radius, s.size}) f.add(v);
    for (Vec2 p : s.points) f.add(p.x), f.add(p.y);
    f.add(s.text.data(), s.text.size());
    f.add(static_cast<int>(s.font));
    f.add(s.align);
    f.add(s.turned ? 1 : 0);
  }
  return f.value();
}

SDL_Texture* textureOf(SDL_Renderer* renderer, const RasterImage& image) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_RendererFlip flipOf(Vec3 scale) {
  int flip = SDL_FLIP_NONE;
  if (scale.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
  return static_cast<SDL_RendererFlip>(flip);
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts, int preparers)
    : renderer_(renderer), rasterizer_(&fonts), texts_(renderer, fonts) {
  if (preparers > 0)
    preparer_ = std::make_unique<PicturePreparer>(fonts.directory(), preparers, kPicturePadding);
  RasterImage plain;
  plain.width = plain.height = 4;
  plain.pixels.assign(16, 0xffffffffu);
  white_ = textureOf(renderer_, plain);
}

SceneRenderer::~SceneRenderer() {
  preparer_.reset();
  for (auto& [name, painted] : painted_)
    for (auto& [scale, texture] : painted.byScale)
      if (texture) SDL_DestroyTexture(texture);
  if (white_) SDL_DestroyTexture(white_);
}

std::size_t SceneRenderer::pictureTextureCount() const {
  std::size_t n = 0;
  for (const auto& [name, painted] : painted_) n += painted.byScale.size();
  return n;
}

void SceneRenderer::waitForPreparedPictures() const {
  if (preparer_) preparer_->waitUntilIdle();
}

void SceneRenderer::prepareAhead(const PictureLibrary& library, int width, int height) {
  const int power = powerFor(
      std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight));
  if (preparedOnce_ && library.revision() == preparedRevision_ && power == preparedPower_) return;
  // Paintings not yet used were for the old screen size.
  if (preparedOnce_ && power != preparedPower_) preparer_->discardUnused();
  preparedOnce_ = true;
  preparedRevision_ = library.revision();
  preparedPower_ = power;
  // Smallest first: the many small pictures a screen is built of are ready soon, and the few
  // large sheets (charts, panels) follow.
  std::vector<std::pair<long, std::string>> bySize;
  for (const std::string& name : library.names())
    if (const PictureSpec* spec = library.get(name); spec && spec->width > 0 && spec->height > 0)
      bySize.emplace_back(static_cast<long>(spec->width) * spec->height, name);
  std::sort(bySize.begin(), bySize.end());
  for (const auto& [area, name] : bySize) {
    const PictureSpec* spec = library.get(name);
    const std::uint64_t fingerprint = fingerprintOf(*spec);
    if (const auto it = painted_.find(name);
        it != painted_.end() && it->second.fingerprint == fingerprint && it->second.byScale.count(power))
      continue;
    preparer_->prepare({name, fingerprint, power}, *spec);
  }
}

void SceneRenderer::draw(const World& world, const PictureLibrary& library, int width, int height) {
  ++frame_;
  library_ = &library;
  if (preparer_) prepareAhead(library, width, height);
  height_ = height;
  clips_.clear();
  overflows_.clear();
  drawn_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  (void)width;
  for (Object* root : world.roots()) drawObject(*root, kWhite);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::drawObject(const Object& o, Color labelTint) {
  if (!o.alive() || !o.activeSelf() || o.isTemplate()) return;
  Color own = kWhite;
  if (const Button* button = o.get<Button>(); button && button->enabled()) own = button->stateTint();
  const Color tint = times(labelTint, own);
  if (const Image* image = o.get<Image>(); image && image->enabled()) drawImage(o, *image, own);
  if (const Text* text = o.get<Text>(); text && text->enabled()) drawText(o, *text, tint);
  if (o.children().empty()) return;
  const ScrollView* view = o.get<ScrollView>();
  if ((view && view->enabled()) || o.clipsChildren) {
    const Vec3 p = o.position(), s = o.lossyScale();
    const float w = std::fabs(o.size.x * s.x), h = std::fabs(o.size.y * s.y);
    SDL_Rect own{static_cast<int>(std::lround(p.x - w / 2)),
                 static_cast<int>(std::lround(static_cast<float>(height_) - p.y - h / 2)),
                 static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    SDL_Rect clip = own;
    if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &own, &clip)) return;
    if (clip.w <= 0 || clip.h <= 0) return;
    clips_.push_back(clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const Object* child : o.children()) drawObject(*child, tint);
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
    return;
  }
  for (const Object* child : o.children()) drawObject(*child, tint);
}

void SceneRenderer::drawImage(const Object& o, const Image& image, Color stateTint) {
  const Vec3 s = o.lossyScale();
  float w = std::fabs(o.size.x * s.x), h = std::fabs(o.size.y * s.y);
  if (!(w > 0 && h > 0) || !(image.color.a > 0)) return;
  Color color = times(image.color, stateTint);
  SDL_Texture* texture = white_;
  if (!image.picture.empty()) {
    const PictureSpec* spec = library_->get(image.picture);
    if (!spec) {
      if (reportedUnknown_.insert(image.picture).second)
        log::warning("No picture named '" + image.picture + "': drawn as a magenta box");
      color = {1, 0, 1, 1};
    } else {
      if (image.preserveAspect && spec->width > 0 && spec->height > 0) {
        const float aspect = static_cast<float>(spec->width) / static_cast<float>(spec->height);
        if (w / h > aspect)
          w = h * aspect;
        else
          h = w / aspect;
      }
      texture = pictureTexture(image.picture, w, h);
    }
  }
  if (!texture) return;
  // Painted pictures carry a clear border, which is drawn too, so that turned edges stay soft.
  float padX = 0, padY = 0;
  if (int tw = 0, th = 0; texture != white_ && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 &&
                          tw > 2 * kPicturePadding && th > 2 * kPicturePadding) {
    padX = w / static_cast<float>(tw - 2 * kPicturePadding) * kPicturePadding;
    padY = h / static_cast<float>(th - 2 * kPicturePadding) * kPicturePadding;
  }
  const Vec3 p = o.position();
  const SDL_FRect dst{p.x - w / 2 - padX, static_cast<float>(height_) - p.y - h / 2 - padY, w + 2 * padX,
                      h + 2 * padY};
  tint(texture, color);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -o.rotation().degrees, nullptr, flipOf(s));
  // The listed rectangle is the object's, without the painted border.
  recordDrawn(o, DrawnItem::Kind::Image, {dst.x + padX, dst.y + padY, w, h}, {w / 2, h / 2},
              o.rotation().degrees);
}

void SceneRenderer::drawText(const Object& o, const Text& text, Color stateTint) {
  if (text.text.empty() || !(text.color.a > 0)) return;
  const Vec3 s = o.lossyScale();
  const int size = static_cast<int>(std::lround(text.fontSize * std::fabs(s.y)));
  if (size < 1) return;
  const float boxW = std::fabs(o.size.x * s.x), boxH = std::fabs(o.size.y * s.y);
  TextRenderer::Request request;
  request.text = text.text;
  request.font = text.monospace ? Font::Mono : text.bold ? Font::SansBold : Font::Sans;
  request.pixelSize = size;
  request.wrapWidth = boxW > 0 ? static_cast<int>(std::lround(boxW)) : 0;
  request.fitHeight = text.bestFit && boxH > 0 ? static_cast<int>(std::lround(boxH)) : 0;
  request.align = text.align == HAlign::Left ? -1 : text.align == HAlign::Right ? 1 : 0;
  request.boxHeight = boxH > 0 ? static_cast<int>(std::lround(boxH)) : 0;
  const TextRenderer::Rendered* r = texts_.render(request);
  if (!r) return;
  if (r->overflows) reportOverflow(o, text, *r, request);
  const float bw = static_cast<float>(r->width), bh = static_cast<float>(r->height);
  // The block's corner relative to the object's centre, y down, before any mirroring.
  float left = text.align == HAlign::Left ? -boxW / 2 : text.align == HAlign::Right ? boxW / 2 - bw : -bw / 2;
  float top = text.valign == VAlign::Top      ? -boxH / 2
              : text.valign == VAlign::Bottom ? boxH / 2 - bh
                                              : -bh / 2;
  if (s.x < 0) left = -(left + bw);
  if (s.y < 0) top = -(top + bh);
  const Vec3 p = o.position();
  const SDL_FRect dst{p.x + left, static_cast<float>(height_) - p.y + top, bw, bh};
  const SDL_FPoint pivot{-left, -top};
  tint(r->texture, times(text.color, stateTint));
  SDL_RenderCopyExF(renderer_, r->texture, nullptr, &dst, -o.rotation().degrees, &pivot, flipOf(s));
  recordDrawn(o, DrawnItem::Kind::Text, dst, pivot, o.rotation().degrees);
  if (!drawn_.empty() && drawn_.back().object == &o && drawn_.back().kind == DrawnItem::Kind::Text)
    drawn_.back().textPixels = r->pixelSize;
}

void SceneRenderer::recordDrawn(const Object& o, DrawnItem::Kind kind, const SDL_FRect& dst, SDL_FPoint pivot,
                                float degrees) {
  // Corners turned about the pivot (counter-clockwise on screen for positive degrees, as drawn).
  const float radians = degrees * 3.14159265358979f / 180;
  const float c = std::cos(radians), sn = std::sin(radians);
  const float px = dst.x + pivot.x, py = dst.y + pivot.y;
  DrawnBox whole{1e30f, 1e30f, -1e30f, -1e30f};
  for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {dst.w, 0.0f}, {0.0f, dst.h}, {dst.w, dst.h}}) {
    const float rx = dst.x + dx - px, ry = dst.y + dy - py;
    const float sx = px + rx * c + ry * sn, sy = py - rx * sn + ry * c;
    const float wy = static_cast<float>(height_) - sy;
    whole = {std::min(whole.x0, sx), std::min(whole.y0, wy), std::max(whole.x1, sx), std::max(whole.y1, wy)};
  }
  DrawnBox visible = whole;
  if (!clips_.empty()) {
    const SDL_Rect& clip = clips_.back();
    const float top = static_cast<float>(height_ - clip.y);
    visible = {std::max(whole.x0, static_cast<float>(clip.x)),
               std::max(whole.y0, top - static_cast<float>(clip.h)),
               std::min(whole.x1, static_cast<float>(clip.x + clip.w)), std::min(whole.y1, top)};
  }
  if (!visible.empty()) drawn_.push_back({&o, kind, whole, visible});
}

void SceneRenderer::reportOverflow(const Object& o, const Text& text, const TextRenderer::Rendered& r,
                                   const TextRenderer::Request& request) {
  TextOverflow overflow{o.name(), text.text, r.width, r.height, request.wrapWidth, request.boxHeight};
  const std::string key = overflow.object + '\x1f' + overflow.text;
  if (reportedOverflows_.insert(key).second) {
    const std::string where = (o.parent() ? o.parent()->name() + "/" : std::string()) + o.name();
    log::warning("The text of '" + where + "' does not fit its box: " + std::to_string(r.width) + " x " +
                 std::to_string(r.height) + " pixels in " + std::to_string(request.wrapWidth) + " x " +
                 std::to_string(request.boxHeight));
  }
  overflows_.push_back(std::move(overflow));
}

SDL_Texture* SceneRenderer::pictureTexture(const std::string& name, float w, float h) {
  const PictureSpec* spec = library_->get(name);
  if (!spec || spec->width <= 0 || spec->height <= 0) return nullptr;
  Painted& painted = painted_[name];
  if (painted.checkedInFrame != frame_) {
    painted.checkedInFrame = frame_;
    const std::uint64_t fingerprint = fingerprintOf(*spec);
    if (fingerprint != painted.fingerprint) {
      for (auto& [scale, texture] : painted.byScale)
        if (texture) SDL_DestroyTexture(texture);
      painted.byScale.clear();
      painted.fingerprint = fingerprint;
    }
  }
  const int power =
      powerFor(std::max(w / static_cast<float>(spec->width), h / static_cast<float>(spec->height)));
  if (auto it = painted.byScale.find(power); it != painted.byScale.end()) return it->second;
  if (!preparer_)
    return keep(painted, name, power, rasterizer_.rasterize(*spec, std::ldexp(1.0f, power), kPicturePadding));
  const PicturePreparer::Key key{name, painted.fingerprint, power};
  if (auto image = preparer_->take(key)) return keep(painted, name, power, *image);
  // Not painted at this size yet: the nearest size there is stands in until it is.
  preparer_->prepare(key, *spec, true);
  SDL_Texture* nearest = nullptr;
  int nearestDistance = 0;
  for (const auto& [p, texture] : painted.byScale)
    if (texture && (!nearest || std::abs(p - power) < nearestDistance)) {
      nearest = texture;
      nearestDistance = std::abs(p - power);
    }
  if (nearest) return nearest;
  if (auto other = preparer_->takeNearest(key)) return keep(painted, name, other->first, other->second);
  return keep(painted, name, power, preparer_->paintNow(key, *spec, rasterizer_));
}

SDL_Texture* SceneRenderer::keep(Painted& painted, const std::string& name, int power,
                                 const RasterImage& image) {
  SDL_Texture* texture = textureOf(renderer_, image);
  // A failure is kept too, so that it is reported once and not tried again every frame.
  if (!texture) log::error("Cannot make a texture for the picture '" + name + "': " + SDL_GetError());
  painted.byScale[power] = texture;
  return texture;
}

}  // namespace engine::sdl
