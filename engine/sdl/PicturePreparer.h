#pragma once
// Paints pictures from their shape lists on worker threads ahead of their first use, so that the
// frame that first shows a picture (a whole table of them when a scene opens) only turns the
// painted pixels into a texture. A painting is asked for by picture name, the fingerprint of its
// shapes and the power of two of its scale, and handed over once.
//
// With a disk cache, a painting is read from it when it is there and written to it when it is
// painted; a painting asked for only to be kept (`store`) then lives on disk alone, not in
// memory. Work is done in three bands: what a frame waits for, what the next screens will show,
// and the rest; within a band in the order asked.
//
// Painting takes memory for a while (about 20 bytes a pixel): the workers take on paintings
// together only up to a bound, the large sheets one at a time.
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
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/PictureRasterizer.h"

// As SDL declares it, so that users of the preparer need not see SDL.
struct SDL_PixelFormat;

namespace engine::sdl {

class PicturePreparer {
 public:
  using Key = PaintingKey;

  /// `workers` threads (at least one) painting with `padding` clear pixels round each picture,
  /// reading and writing paintings in `cache` when there is one.
  PicturePreparer(std::string fontDirectory, int workers, int padding,
                  std::shared_ptr<PictureCache> cache = nullptr);
  /// Work not begun is dropped; the workers finish what they hold and stop.
  ~PicturePreparer();
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;

  /// Queues a painting to be handed over, unless it is queued, being painted or painted and not
  /// yet taken: `soon` before everything else (a frame waits for it), else with the next screens'.
  void prepare(const Key& key, PictureSpec spec, bool soon = false);
  /// Queues a painting to be kept for later (after all other work): on disk only when there is a
  /// cache (nothing is done when it is there already), else in memory to be taken.
  void store(const Key& key, PictureSpec spec);
  /// Queues a painting to be handed over from the cache only (nothing when it is not there), before
  /// other work: for the first screen, before its pictures are made.
  void recall(const Key& key);
  /// The painting when it is ready (handed over once), else nothing.
  [[nodiscard]] std::optional<RasterImage> take(const Key& key);
  /// The ready painting of this picture (name and fingerprint) whose power is nearest `power`,
  /// the larger on a tie, with the power it was painted at.
  [[nodiscard]] std::optional<std::pair<int, RasterImage>> takeNearest(const Key& key);
  /// The painting now: a worker's if it has begun it (waiting for it), else read from the cache
  /// or painted here.
  [[nodiscard]] RasterImage paintNow(const Key& key, const PictureSpec& spec, const PictureRasterizer& here);
  /// Waits until the work on `keys` is done, doing here the jobs no worker has begun; their
  /// paintings are then ready to take.
  void finish(const std::vector<Key>& keys, const PictureRasterizer& here);
  /// Drops the work queued and the paintings not taken: what was asked for a screen size or
  /// shapes that no longer hold.
  void discardUnused();
  /// Drops the painting if it is queued or ready, and when it is being painted, once it is: it is
  /// no longer wanted.
  void forget(const Key& key);

  /// The memory the workers' paintings may take together (one painting may take more alone).
  static constexpr std::uint64_t kPaintingBytes = 64ull << 20;

  /// Paintings queued or being painted.
  [[nodiscard]] std::size_t pending() const;
  /// True when the painting is queued, being painted or ready to take.
  [[nodiscard]] bool asked(const Key& key) const;
  /// Waits until nothing is queued or being painted.
  void waitUntilIdle() const;

 private:
  enum Band { kNow, kNext, kLater, kBands };
  struct Job {
    Key key;
    std::optional<PictureSpec> spec;  // none: from the cache only
    bool keep = true;                 // handed over, not only kept on disk
  };
  struct Queued {
    Band band;
    std::deque<Job>::iterator job;
  };
  void queue(Job job, Band band, bool first);
  [[nodiscard]] std::optional<Queued> findQueued(const Key& key);
  /// After a job (under the lock): its painting made ready, or the job asked again when it was
  /// wanted in hand while it ran to be kept on disk only.
  void finished(Job& job, std::optional<RasterImage> image);
  /// Does a job (without the lock): the painting to hand over, if it is to be.
  [[nodiscard]] std::optional<RasterImage> run(const Job& job, const PictureRasterizer& rasterizer) const;
  void work(const std::string& fontDirectory);
  /// The memory painting the job takes at most.
  [[nodiscard]] static std::uint64_t bytesToPaint(const Job& job);
  /// The first job queued that fits beside the paintings under way, by band.
  [[nodiscard]] std::optional<Queued> nextJob();

  const int padding_;
  const std::shared_ptr<PictureCache> cache_;
  SDL_PixelFormat* pinnedFormat_ = nullptr;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::deque<Job> queues_[kBands];
  std::set<Key> painting_;
  std::uint64_t paintingBytes_ = 0;
  std::map<Key, Band> wantedWhilePainting_;
  std::set<Key> forgotten_;
  std::map<Key, RasterImage> painted_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::sdl
