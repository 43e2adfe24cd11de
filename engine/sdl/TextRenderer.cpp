/*
 * Lays text out once per distinct request and caches the result, adding a texture only when one is
 * asked for. Measuring and rendering share one lookup, which lays out on a miss and marks the
 * entry as used in the current frame. A map holds the entries and a list holds their keys by
 * recency; each entry keeps its place in the list, so the two must change together. Trimming
 * happens only at the start of a frame, which keeps pointers handed out during a frame valid until
 * then.
 */
#include "engine/sdl/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextWrap.h"

namespace engine::sdl {
namespace {
struct Layout {
  std::vector<std::string> lines;
  int width = 0, height = 0;
};

Layout linesOf(TTF_Font* font, const std::string& text, int wrapWidth) {
  auto width = [font](const std::string& s) {
    int w = 0, h = 0;
    // A string that cannot be measured counts as zero wide; a layout with no width at all is later
    // treated as nothing to draw.
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
  };
  Layout out;
  out.lines = wrapLines(text, static_cast<float>(wrapWidth), width);
  for (const auto& line : out.lines) out.width = std::max(out.width, static_cast<int>(width(line)));
  const int n = static_cast<int>(out.lines.size());
  // The last line takes its full height, the others the line skip: three lines with skip 48 and
  // height 46 need 2 * 48 + 46 = 142.
  out.height = (n - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
  return out;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity,
                           std::uint64_t textureBytes)
    : renderer_(renderer),
      fonts_(fonts),
      capacity_(std::max<std::size_t>(capacity, 1)),
      textureBudget_(textureBytes) {}

// The renderer must still exist here, since destroying it frees its textures too.
TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : entries_)
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

void TextRenderer::beginFrame() {
  // The number of the frame just ended; entries it used carry this number and are kept, even past
  // the bounds.
  const std::uint64_t last = frame_++;
  // From the least recently used: whole layouts past the count, textures past the bytes.
  for (auto it = recent_.end();
       it != recent_.begin() && (entries_.size() > capacity_ || textureBytes_ > textureBudget_);) {
    // Stepping back first suits both outcomes below: erase() returns the element after the gap, so
    // the next step still reaches the next older-to-newer neighbour.
    --it;
    const auto found = entries_.find(*it);
    Entry& e = found->second;
    // Everything nearer the front was used at least as recently, so nothing further can go.
    if (e.usedInFrame >= last) break;
    // Over the byte budget alone, only the texture goes; the layout stays and render() can make
    // the texture again.
    if (e.rendered.texture) {
      SDL_DestroyTexture(e.rendered.texture);
      e.rendered.texture = nullptr;
      textureBytes_ -=
          static_cast<std::uint64_t>(e.rendered.width) * static_cast<std::uint64_t>(e.rendered.height) * 4;
    }
    if (entries_.size() > capacity_) {
      entries_.erase(found);
      it = recent_.erase(it);
    }
  }
}

TextRenderer::Entry* TextRenderer::entryOf(const Request& r) {
  if (r.text.empty() || r.pixelSize < 1) return nullptr;
  std::string key = r.text;
  key += '\x1f';
  // The comma after each number keeps 1 then 12 apart from 11 then 2. Any new request field that
  // affects the layout or texture belongs in this key.
  for (int v : {static_cast<int>(r.font), r.pixelSize, r.wrapWidth, r.fitHeight, r.align, r.boxHeight})
    key += std::to_string(v) + ',';
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Splicing moves the node without invalidating the iterator the entry holds.
    recent_.splice(recent_.begin(), recent_, it->second.use);
  } else {
    recent_.push_front(key);
    // A layout with nothing to draw is cached as well, so it is not tried again while its entry
    // lasts.
    it = entries_.emplace(key, layOut(r)).first;
    it->second.use = recent_.begin();
  }
  it->second.usedInFrame = frame_;
  return it->second.drawable ? &it->second : nullptr;
}

const TextRenderer::Rendered* TextRenderer::measure(const Request& r) {
  Entry* e = entryOf(r);
  return e ? &e->rendered : nullptr;
}

const TextRenderer::Rendered* TextRenderer::render(const Request& r) {
  Entry* e = entryOf(r);
  if (!e) return nullptr;
  // A failed attempt leaves the texture null, so the next call tries again.
  if (!e->rendered.texture) makeTexture(r, *e);
  return e->rendered.texture ? &e->rendered : nullptr;
}

TextRenderer::Entry TextRenderer::layOut(const Request& r) {
  Entry entry;
  int size = r.pixelSize;
  TTF_Font* font = fonts_.font(r.font, size);
  if (!font) return entry;
  Layout layout = linesOf(font, r.text, r.wrapWidth);
  if (r.fitHeight > 0) {
    auto fits = [&](const Layout& l) {
      // The width counts too, as a single word wider than the limit is not broken.
      return l.height <= r.fitHeight && (r.wrapWidth <= 0 || l.width <= r.wrapWidth);
    };
    if (!fits(layout)) {
      // The largest size that fits, found by halving; the smallest size is used if none does.
      int lo = 1, hi = size - 1;
      Layout best;
      int bestSize = 1;
      // From size 40 the range is 1 to 39 and 20 is tried first; if it fits, 30 is next, otherwise
      // 10. This takes it that a size below a fitting one fits as well.
      while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        TTF_Font* f = fonts_.font(r.font, mid);
        if (!f) return entry;
        Layout l = linesOf(f, r.text, r.wrapWidth);
        if (fits(l)) {
          best = std::move(l), bestSize = mid, lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      size = bestSize;
      font = fonts_.font(r.font, size);
      if (!font) return entry;
      // No lines in best means that no size fitted, so the text is laid out at size 1.
      layout = best.lines.empty() ? linesOf(font, r.text, r.wrapWidth) : std::move(best);
    }
  }
  if (layout.width <= 0 || layout.height <= 0) return entry;
  entry.drawable = true;
  entry.fontSize = size;
  entry.rendered.pixelSize = size;
  entry.lines = std::move(layout.lines);
  entry.rendered.width = layout.width;
  entry.rendered.height = layout.height;
  entry.rendered.overflows =
      (r.wrapWidth > 0 && layout.width > r.wrapWidth) || (r.boxHeight > 0 && layout.height > r.boxHeight);
  return entry;
}

void TextRenderer::makeTexture(const Request& r, Entry& e) {
  TTF_Font* font = fonts_.font(r.font, e.fontSize);
  if (!font) return;
  const int width = e.rendered.width, height = e.rendered.height;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return;
  // Transparent white rather than transparent black, so linear scaling does not darken the
  // letters' edges.
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  const int skip = TTF_FontLineSkip(font);
  for (std::size_t i = 0; i < e.lines.size(); ++i) {
    const std::string& line = e.lines[i];
    if (line.empty()) continue;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) continue;
    // Lines do not overlap, so a plain copy keeps the glyphs' coverage as it is.
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
    const int x = r.align < 0 ? 0 : r.align > 0 ? width - rendered->w : (width - rendered->w) / 2;
    SDL_Rect at{x, static_cast<int>(i) * skip, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, block, &at);
    SDL_FreeSurface(rendered);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (!texture) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  e.rendered.texture = texture;
  // Counting up before use leaves 0 to mean that no texture was ever made.
  e.rendered.serial = ++serial_;
  // Four bytes a pixel, the same sum beginFrame() takes off: 300 x 60 adds 72000.
  textureBytes_ += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
}

}  // namespace engine::sdl
