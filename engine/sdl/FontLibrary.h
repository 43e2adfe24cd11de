#pragma once
// The DejaVu faces the game writes with, opened at whole pixel sizes on demand. Each file is
// read once into memory, and shared by the libraries of every thread; the opened sizes are kept in a small
// bounded cache, since animations and best-fit texts ask for many sizes. It keeps SDL_ttf started while it
// lives. A library and its fonts serve one thread; libraries on several threads may live side by side.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Picture.h"

// As SDL_ttf declares it, so that users of the library need not see SDL.
using TTF_Font = struct _TTF_Font;

namespace engine::sdl {

class FontLibrary {
 public:
  explicit FontLibrary(std::string directory, std::size_t maxOpen = 48);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// The face at `pixelSize` pixels per em (clamped to 1..2000); null (logged once) when its
  /// file cannot be read. The pointer stays valid until `maxOpen` other sizes have been asked for.
  [[nodiscard]] TTF_Font* font(Font face, int pixelSize);
  /// The folder the faces are read from.
  [[nodiscard]] const std::string& directory() const { return directory_; }
  /// Height of a capital letter above the baseline, in pixels (for centring texts on a point).
  [[nodiscard]] int capHeight(Font face, int pixelSize);
  /// The names, sizes and times of the face files in `directory`, which tell when they change.
  [[nodiscard]] static std::string filesIdentity(const std::string& directory);

 private:
  struct Key {
    Font face;
    int size;
    friend bool operator<(Key a, Key b) { return a.face != b.face ? a.face < b.face : a.size < b.size; }
  };
  struct Open {
    TTF_Font* font;
    int capHeight;
    std::list<Key>::iterator use;
  };
  const std::vector<std::uint8_t>* fileOf(Font face);

  bool started_ = false;
  std::string directory_;
  std::size_t maxOpen_;
  std::map<Font, std::shared_ptr<const std::vector<std::uint8_t>>> files_;
  std::map<Font, bool> missing_;
  std::map<Key, Open> open_;
  std::list<Key> recent_;  // most recently used first
};

}  // namespace engine::sdl
