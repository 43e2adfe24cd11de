#pragma once
// Labels as textures: a text laid out in lines (its own breaks, word-wrapped to its box),
// aligned left, centred or right, written in white so that one texture serves every colour
// (the colour is applied when it is drawn). The most recently used layouts are kept.
//
// A text that does not fit its box is never cut: it is drawn whole, spilling over, and its
// layout says so (`overflows`), so that the caller can report it.

#include <SDL.h>

#include <list>
#include <string>
#include <unordered_map>

#include "engine/Picture.h"

namespace engine::sdl {

class FontLibrary;

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity = 400);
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
    int width = 0, height = 0;
    /// The lines are wider than wrapWidth (a word too long to wrap) or taller than boxHeight.
    bool overflows = false;
    /// The size the lines are drawn at: the request's, or less where best fit shrank them.
    int pixelSize = 0;
  };

  /// The laid-out text, or null when there is nothing to draw (empty text, no font). Valid until
  /// `capacity` other layouts have been asked for.
  [[nodiscard]] const Rendered* render(const Request& request);
  [[nodiscard]] std::size_t cachedCount() const { return entries_.size(); }

 private:
  struct Entry {
    Rendered rendered;
    std::list<std::string>::iterator use;
  };
  [[nodiscard]] Rendered make(const Request& request);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::size_t capacity_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> recent_;  // most recently used first
};

}  // namespace engine::sdl
