#pragma once
// Paintings kept on disk between runs, so that a picture is painted once and afterwards read
// back in a small part of the time: one file per painting, found by the picture's name, the
// fingerprint of its shapes, the scale it was painted at and the version of the drawing code
// (with the fonts it wrote with), holding its pixels as runs of one colour (most of a picture
// is). Files are written whole or not at all.
//
// The folder is bounded in size: when it grows past its bound, the entries read or written
// least recently go. It is safe to delete at any time, and an entry that cannot be read back
// whole, or that answers another key, is removed and reported missing, so that it is painted
// again. Small text notes (what each screen showed) live beside the paintings. It may be used
// from several threads at once.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "engine/sdl/PictureRasterizer.h"

namespace engine::sdl {

/// One painting of a picture: its name, the fingerprint of its shapes, the power of two of its
/// scale.
struct PaintingKey {
  std::string name;
  std::uint64_t fingerprint = 0;
  int power = 0;  // painted at a scale of 2^power
  friend auto operator<=>(const PaintingKey&, const PaintingKey&) = default;
};

class PictureCache {
 public:
  /// Entries in `folder` (made when first written) for paintings made by `drawingVersion`, at
  /// most `maxBytes` of them.
  PictureCache(std::filesystem::path folder, std::string drawingVersion, std::uint64_t maxBytes);

  /// The painting, when a whole entry for it is there (it then counts as used); else nothing.
  [[nodiscard]] std::optional<RasterImage> load(const PaintingKey& key);
  /// True when an entry for the painting is there (not read, so not checked).
  [[nodiscard]] bool has(const PaintingKey& key) const;
  /// Keeps the painting; failures (a full disk, a folder removed) only leave it out.
  void save(const PaintingKey& key, const RasterImage& image);

  /// A note by name ("" when there is none).
  [[nodiscard]] std::string readNote(const std::string& name) const;
  void writeNote(const std::string& name, const std::string& text);

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  /// Bytes of the entries there now, as last counted.
  [[nodiscard]] std::uint64_t bytes();

 private:
  [[nodiscard]] std::filesystem::path fileOf(const PaintingKey& key) const;
  void countIfNotYet();
  void evictOldest();

  const std::filesystem::path folder_;
  const std::string version_;
  const std::uint64_t maxBytes_;
  std::mutex mutex_;
  bool counted_ = false;
  std::uint64_t bytes_ = 0;
};

}  // namespace engine::sdl
