/*
 * Opens font faces at whole pixel sizes for one thread and keeps the most recently used ones
 * ready. A request goes to font(), which answers from the open fonts or gets the file's bytes
 * through fileOf() and sharedFile(), opens the face over them and closes the least recently used
 * font when the cache is full. open_ and recent_ hold the same keys and must change together. A
 * process-wide lock covers starting, stopping, opening and closing; the lookups in open_ take
 * none, so two threads must not use one FontLibrary at once.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/Log.h"

namespace engine::sdl {
namespace {
// SDL_ttf shares one FreeType library between all fonts: starting and stopping it, and opening
// and closing fonts, must not overlap on two threads (each thread writes with fonts of its own).
std::mutex& freetypeLock() {
  static std::mutex lock;
  return lock;
}

const char* fileName(Font face) {
  switch (face) {
    case Font::Sans:
      return "DejaVuSans.ttf";
    case Font::SansBold:
      return "DejaVuSans-Bold.ttf";
    case Font::Mono:
      return "DejaVuSansMono.ttf";
    case Font::Serif:
      return "DejaVuSerif.ttf";
    case Font::SerifBold:
      return "DejaVuSerif-Bold.ttf";
    case Font::SansCondensedBold:
      return "DejaVuSansCondensed-Bold.ttf";
  }
  return "DejaVuSans.ttf";
}
// A font file read once for every library of the process: the fonts of several threads only
// read its bytes, which is safe at the same time.
std::shared_ptr<const std::vector<std::uint8_t>> sharedFile(const std::string& path) {
  // Weak pointers let the bytes go when the last library using them ends, while the held lock
  // makes a second thread wait for the first read instead of reading again. A missing or empty
  // file gives null and is not remembered here.
  static std::mutex lock;
  static std::map<std::string, std::weak_ptr<const std::vector<std::uint8_t>>> files;
  std::lock_guard guard(lock);
  if (auto kept = files[path].lock()) return kept;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) bytes.clear();
  if (bytes.empty()) return nullptr;
  auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  files[path] = shared;
  return shared;
}
}  // namespace

std::string FontLibrary::filesIdentity(const std::string& directory) {
  std::string out;
  for (Font face :
       {Font::Sans, Font::SansBold, Font::Mono, Font::Serif, Font::SerifBold, Font::SansCondensedBold}) {
    const std::filesystem::path path = std::filesystem::path(directory) / fileName(face);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    const auto time = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
    // A file that cannot be looked at counts as 0 0, as in "DejaVuSans.ttf 0 0; ", so its
    // appearing later changes the identity too.
    out += std::string(fileName(face)) + " " + std::to_string(ec ? 0 : size) + " " +
           std::to_string(ec ? 0 : time) + "; ";
  }
  return out;
}

FontLibrary::FontLibrary(std::string directory, std::size_t maxOpen)
    : directory_(std::move(directory)), maxOpen_(std::max<std::size_t>(maxOpen, 1)) {
  std::lock_guard lock(freetypeLock());
  started_ = TTF_Init() == 0;
  if (!started_)
    log::error(std::string("Cannot start SDL_ttf: texts are not drawn (") + TTF_GetError() + ")");
}

FontLibrary::~FontLibrary() {
  std::lock_guard lock(freetypeLock());
  // Fonts go before TTF_Quit and before files_ is destroyed, since they read its bytes in place.
  for (auto& [key, open] : open_) TTF_CloseFont(open.font);
  if (started_) TTF_Quit();
}

const std::vector<std::uint8_t>* FontLibrary::fileOf(Font face) {
  if (auto it = files_.find(face); it != files_.end()) return it->second.get();
  if (missing_[face]) return nullptr;
  const std::string path = directory_ + "/" + fileName(face);
  auto bytes = sharedFile(path);
  if (!bytes) {
    log::error("Cannot read the font " + path + ": texts in it are not drawn");
    missing_[face] = true;
    return nullptr;
  }
  return (files_[face] = std::move(bytes)).get();
}

TTF_Font* FontLibrary::font(Font face, int pixelSize) {
  if (!started_) return nullptr;
  // Sizes are clamped before the lookup, so 0 and 1 share an entry; capHeight() must clamp the
  // same way to find it.
  const Key key{face, std::clamp(pixelSize, 1, 2000)};
  if (auto it = open_.find(key); it != open_.end()) {
    // Splicing moves the list node without invalidating the iterator kept in open_.
    recent_.splice(recent_.begin(), recent_, it->second.use);
    return it->second.font;
  }
  const auto* file = fileOf(face);
  if (!file) return nullptr;
  // The bytes outlive the font, so the stream can read them in place.
  std::unique_lock lock(freetypeLock());
  SDL_RWops* rw = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, key.size) : nullptr;
  if (!f) {
    lock.unlock();
    log::error(std::string("Cannot open the font ") + fileName(face) + ": " + TTF_GetError());
    return nullptr;
  }
  if (open_.size() >= maxOpen_) {
    const Key oldest = recent_.back();
    recent_.pop_back();
    TTF_CloseFont(open_[oldest].font);
    open_.erase(oldest);
  }
  lock.unlock();
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  // Used when the font gives no metrics for H: an ascent of 20 makes it 14.
  int cap = TTF_FontAscent(f) * 7 / 10;
  if (TTF_GlyphMetrics(f, 'H', &minx, &maxx, &miny, &maxy, &advance) == 0) cap = maxy;
  recent_.push_front(key);
  open_[key] = Open{f, cap, recent_.begin()};
  return f;
}

int FontLibrary::capHeight(Font face, int pixelSize) {
  if (!font(face, pixelSize)) return 0;
  return open_[Key{face, std::clamp(pixelSize, 1, 2000)}].capHeight;
}

}  // namespace engine::sdl
