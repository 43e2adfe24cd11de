#pragma once
// Paints pictures from their shape lists on worker threads ahead of their first use, so that the
// frame that first shows a picture (a whole table of them when a scene opens) only turns the
// painted pixels into a texture. A painting is asked for by picture name, the fingerprint of its
// shapes and the power of two of its scale, and handed over once.
//
// Each worker writes texts with fonts of its own: a font may be used by one thread at a time.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Picture.h"
#include "engine/sdl/PictureRasterizer.h"

// As SDL declares it, so that users of the preparer need not see SDL.
struct SDL_PixelFormat;

namespace engine::sdl {

class PicturePreparer {
 public:
  struct Key {
    std::string name;
    std::uint64_t fingerprint = 0;
    int power = 0;  // painted at a scale of 2^power
    friend auto operator<=>(const Key&, const Key&) = default;
  };

  /// `workers` threads (at least one) painting with `padding` clear pixels round each picture.
  PicturePreparer(std::string fontDirectory, int workers, int padding);
  /// Work not begun is dropped; the workers finish what they hold and stop.
  ~PicturePreparer();
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;

  /// Queues a painting unless it is queued, being painted or painted and not yet taken; `soon`
  /// puts it before the rest of the queue.
  void prepare(const Key& key, PictureSpec spec, bool soon = false);
  /// The painting when it is ready (handed over once), else nothing.
  [[nodiscard]] std::optional<RasterImage> take(const Key& key);
  /// The ready painting of this picture (name and fingerprint) whose power is nearest `power`,
  /// the larger on a tie, with the power it was painted at.
  [[nodiscard]] std::optional<std::pair<int, RasterImage>> takeNearest(const Key& key);
  /// The painting now: a worker's if it has begun it (waiting for it), else painted here.
  [[nodiscard]] RasterImage paintNow(const Key& key, const PictureSpec& spec, const PictureRasterizer& here);
  /// Drops the work queued and the paintings not taken: what was asked for a screen size or
  /// shapes that no longer hold.
  void discardUnused();

  /// Paintings queued or being painted.
  [[nodiscard]] std::size_t pending() const;
  /// Waits until nothing is queued or being painted.
  void waitUntilIdle() const;

 private:
  struct Job {
    Key key;
    PictureSpec spec;
  };
  void work(const std::string& fontDirectory);

  const int padding_;
  SDL_PixelFormat* pinnedFormat_ = nullptr;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<Job> queue_;
  std::set<Key> painting_;
  std::map<Key, RasterImage> painted_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::sdl
