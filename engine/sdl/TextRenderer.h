#pragma once
// Labels as textures: a text laid out in lines (its own breaks, word-wrapped to its box),
// aligned left, centred or right, written in white so that one texture serves every colour
// (the colour is applied when it is drawn). A text can be measured without its texture (for one
// that cannot be seen). The most recently used layouts are kept, and their textures up to a bound
// in bytes.
//
// A text that does not fit its box is never cut: it is drawn whole, spilling over, and its
// layout says so (`overflows`), so that the caller can report it.

#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Picture.h"

namespace engine::sdl {

class FontLibrary;

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity = 2000,
               std::uint64_t textureBytes = 12ull << 20);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  struct Request {
    std::string text;
    Font font = Font::Sans;
    int pixelSize = 40;
    /// Lines break between words to stay this wide (no limit when <= 0).
    int wrapWidth = 0;
    /// Best fit: the size shrinks until the lines fit wrapWidth x fitHeight (off when <= 0).
    int fitHeight = 0;
    /// -1 left, 0 centre, 1 right: where shorter lines sit under longer ones.
    int align = 0;
    /// The height of the box the text must fit (not checked when <= 0); its width is wrapWidth.
    int boxHeight = 0;
  };
  struct Rendered {
    SDL_Texture* texture = nullptr;
    /// Tells textures apart even when a new one takes the memory of one let go.
    std::uint64_t serial = 0;
    int width = 0, height = 0;
    /// The lines are wider than wrapWidth (a word too long to wrap) or taller than boxHeight.
    bool overflows = false;
    /// The size the lines are drawn at: the request's, or less where best fit shrank them.
    int pixelSize = 0;
  };

  /// Starts a frame: layouts and textures past the bounds go, least recently used first, but
  /// never those of the frame before. What this frame asks for stays valid until the next.
  void beginFrame();
  /// The laid-out text's size, without its texture, or null when there is nothing to draw (empty
  /// text, no font).
  [[nodiscard]] const Rendered* measure(const Request& request);
  /// The laid-out text with its texture, or null when there is nothing to draw.
  [[nodiscard]] const Rendered* render(const Request& request);
  [[nodiscard]] std::size_t cachedCount() const { return entries_.size(); }
  [[nodiscard]] std::uint64_t textureBytes() const { return textureBytes_; }

 private:
  struct Entry {
    Rendered rendered;
    std::vector<std::string> lines;
    int fontSize = 0;
    bool drawable = false;
    std::uint64_t usedInFrame = 0;
    std::list<std::string>::iterator use;
  };
  [[nodiscard]] Entry* entryOf(const Request& request);
  [[nodiscard]] Entry layOut(const Request& request);
  void makeTexture(const Request& request, Entry& entry);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::size_t capacity_;
  std::uint64_t textureBudget_;
  std::uint64_t textureBytes_ = 0;
  std::uint64_t frame_ = 1;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> recent_;  // most recently used first
  std::uint64_t serial_ = 0;
};

}  // namespace engine::sdl
