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

Layout layOut(TTF_Font* font, const std::string& text, int wrapWidth) {
  auto width = [font](const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
  };
  Layout out;
  out.lines = wrapLines(text, static_cast<float>(wrapWidth), width);
  for (const auto& line : out.lines) out.width = std::max(out.width, static_cast<int>(width(line)));
  const int n = static_cast<int>(out.lines.size());
  out.height = (n - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
  return out;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {}

TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : entries_)
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
}

const TextRenderer::Rendered* TextRenderer::render(const Request& r) {
  if (r.text.empty() || r.pixelSize < 1) return nullptr;
  std::string key = r.text;
  key += '\x1f';
  for (int v : {static_cast<int>(r.font), r.pixelSize, r.wrapWidth, r.fitHeight, r.align, r.boxHeight})
    key += std::to_string(v) + ',';
  if (auto it = entries_.find(key); it != entries_.end()) {
    recent_.splice(recent_.begin(), recent_, it->second.use);
    return it->second.rendered.texture ? &it->second.rendered : nullptr;
  }
  if (entries_.size() >= capacity_) {
    auto oldest = entries_.find(recent_.back());
    if (oldest->second.rendered.texture) SDL_DestroyTexture(oldest->second.rendered.texture);
    entries_.erase(oldest);
    recent_.pop_back();
  }
  recent_.push_front(key);
  Entry& entry = entries_[key] = Entry{make(r), recent_.begin()};
  return entry.rendered.texture ? &entry.rendered : nullptr;
}

TextRenderer::Rendered TextRenderer::make(const Request& r) {
  int size = r.pixelSize;
  TTF_Font* font = fonts_.font(r.font, size);
  if (!font) return {};
  Layout layout = layOut(font, r.text, r.wrapWidth);
  if (r.fitHeight > 0) {
    auto fits = [&](const Layout& l) {
      return l.height <= r.fitHeight && (r.wrapWidth <= 0 || l.width <= r.wrapWidth);
    };
    if (!fits(layout)) {
      // The largest size that fits, found by halving; the smallest size is used if none does.
      int lo = 1, hi = size - 1;
      Layout best;
      int bestSize = 1;
      while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        TTF_Font* f = fonts_.font(r.font, mid);
        if (!f) return {};
        Layout l = layOut(f, r.text, r.wrapWidth);
        if (fits(l)) {
          best = std::move(l), bestSize = mid, lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      size = bestSize;
      font = fonts_.font(r.font, size);
      if (!font) return {};
      layout = best.lines.empty() ? layOut(font, r.text, r.wrapWidth) : std::move(best);
    }
  }
  if (layout.width <= 0 || layout.height <= 0) return {};
  SDL_Surface* block =
      SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) return {};
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  const int skip = TTF_FontLineSkip(font);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i];
    if (line.empty()) continue;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) continue;
    // Lines do not overlap, so a plain copy keeps the glyphs' coverage as it is.
    SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
    const int x = r.align < 0   ? 0
                  : r.align > 0 ? layout.width - rendered->w
                                : (layout.width - rendered->w) / 2;
    SDL_Rect at{x, static_cast<int>(i) * skip, rendered->w, rendered->h};
    SDL_BlitSurface(rendered, nullptr, block, &at);
    SDL_FreeSurface(rendered);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const bool overflows =
      (r.wrapWidth > 0 && layout.width > r.wrapWidth) || (r.boxHeight > 0 && layout.height > r.boxHeight);
  return {texture, layout.width, layout.height, overflows, size};
}

}  // namespace engine::sdl
