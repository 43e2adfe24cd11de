/*
 * Paints pictures on worker threads and hands the pixels over when asked. A request enters through
 * queue(), waits in a band, is picked by nextJob() and carried out by run(); finished() then puts
 * an image to be handed over in painted_, where take() and takeNearest() collect it. finish() lets
 * the calling thread do queued jobs itself. mutex_ guards the queues and the sets of keys, and is
 * let go while a picture is painted.
 */
#include "engine/sdl/PicturePreparer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {

PicturePreparer::PicturePreparer(std::string fontDirectory, int workers, int padding,
                                 std::shared_ptr<PictureCache> cache)
    : padding_(padding),
      cache_(std::move(cache)),
      // SDL shares one description of each pixel format, counted and freed under a lock of its
      // own; holding the painters' format while they live spares them making and freeing it
      // over and over on several threads (and ThreadSanitizer, which cannot see that lock, a
      // false alarm).
      pinnedFormat_(SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)) {
  for (int i = 0; i < std::max(workers, 1); ++i)
    workers_.emplace_back([this, fontDirectory] { work(fontDirectory); });
}

PicturePreparer::~PicturePreparer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto& q : queues_) q.clear();
  }
  changed_.notify_all();
  // Workers complete the painting in hand but start no other; the format is freed only once they
  // are gone.
  for (std::thread& t : workers_) t.join();
  if (pinnedFormat_) SDL_FreeFormat(pinnedFormat_);
}

// Runs without the lock, so it must not touch the queues or key sets. A job not to be kept ends
// early when the cache has an entry; a kept one is loaded if possible and painted otherwise. A
// recall has no spec and ends with nothing when the load fails. With both keep and spec set an
// image comes back, which paintNow() relies on.
std::optional<RasterImage> PicturePreparer::run(const Job& job, const PictureRasterizer& rasterizer) const {
  if (cache_ && !job.keep && cache_->has(job.key)) return std::nullopt;
  if (cache_ && job.keep)
    if (auto image = cache_->load(job.key)) return image;
  if (!job.spec) return std::nullopt;
  RasterImage image = rasterizer.rasterize(*job.spec, std::ldexp(1.0f, job.key.power), padding_);
  if (cache_) cache_->save(job.key, image);
  if (!job.keep) return std::nullopt;
  return image;
}

void PicturePreparer::work(const std::string& fontDirectory) {
  FontLibrary fonts(fontDirectory);
  const PictureRasterizer rasterizer(&fonts);
  std::unique_lock lock(mutex_);
  while (true) {
    std::optional<Queued> next;
    // The test fills next under the lock, which is held until the job is erased, so the iterator
    // stays valid. A job too big for the memory left counts as none, and the wait goes on until a
    // signal.
    changed_.wait(lock, [&] { return stopping_ || (next = nextJob()); });
    if (stopping_) return;
    Job job = std::move(*next->job);
    queues_[next->band].erase(next->job);
    const std::uint64_t bytes = bytesToPaint(job);
    painting_.insert(job.key);
    paintingBytes_ += bytes;
    lock.unlock();
    std::optional<RasterImage> image = run(job, rasterizer);
    lock.lock();
    paintingBytes_ -= bytes;
    finished(job, std::move(image));
  }
}

std::uint64_t PicturePreparer::bytesToPaint(const Job& job) {
  if (!job.spec) return 0;
  // Premultiplied float pixels while painting, and the painting itself.
  const auto w =
      static_cast<std::uint64_t>(PictureRasterizer::paintedSide(*job.spec, job.spec->width, job.key.power));
  const auto h =
      static_cast<std::uint64_t>(PictureRasterizer::paintedSide(*job.spec, job.spec->height, job.key.power));
  // 16 bytes for four floats and 4 for the finished pixel: 1000 by 500 pixels count as 10,000,000
  // bytes.
  return w * h * 20;
}

// Call with mutex_ held. A job that does not fit is passed over for a later one that does. With no
// bytes being painted any job may start, or one larger than kPaintingBytes would never get its
// turn.
std::optional<PicturePreparer::Queued> PicturePreparer::nextJob() {
  for (int b = 0; b < kBands; ++b)
    for (auto it = queues_[b].begin(); it != queues_[b].end(); ++it)
      if (paintingBytes_ == 0 || paintingBytes_ + bytesToPaint(*it) <= kPaintingBytes)
        return Queued{static_cast<Band>(b), it};
  return std::nullopt;
}

void PicturePreparer::finished(Job& job, std::optional<RasterImage> image) {
  painting_.erase(job.key);
  const auto wanted = wantedWhilePainting_.find(job.key);
  // The erase stands first so that the mark is cleared whatever the second test says.
  if (forgotten_.erase(job.key) > 0 && wanted == wantedWhilePainting_.end()) image.reset();
  if (image) {
    painted_[job.key] = std::move(*image);
  } else if (wanted != wantedWhilePainting_.end() && !stopping_) {
    // A store leaves its pixels only in the cache. If they were wanted meanwhile, the job goes
    // round again and is loaded from there, or painted anew from its spec.
    job.keep = true;
    queues_[wanted->second].push_front(std::move(job));
  }
  if (wanted != wantedWhilePainting_.end()) wantedWhilePainting_.erase(wanted);
  changed_.notify_all();
}

std::optional<PicturePreparer::Queued> PicturePreparer::findQueued(const Key& key) {
  for (int b = 0; b < kBands; ++b) {
    auto& q = queues_[b];
    const auto it = std::find_if(q.begin(), q.end(), [&](const Job& j) { return j.key == key; });
    if (it != q.end()) return Queued{static_cast<Band>(b), it};
  }
  return std::nullopt;
}

void PicturePreparer::queue(Job job, Band band, bool first) {
  {
    std::lock_guard lock(mutex_);
    if (painted_.count(job.key)) return;
    if (painting_.count(job.key)) {
      // No second job is made for a key being painted: finished() sees this note and hands the
      // image over or queues the job again.
      if (job.keep) {
        forgotten_.erase(job.key);
        wantedWhilePainting_.emplace(job.key, band);
      }
      return;
    }
    if (const auto queued = findQueued(job.key)) {
      // Asked again: it moves up to the band asked now, and is handed over if either asks.
      Job& there = *queued->job;
      // A job already in an earlier band, or in the same one when the new request does not claim
      // the front, keeps its place and takes on what the request adds.
      if (queued->band < band || (queued->band == band && !first)) {
        there.keep = there.keep || job.keep;
        if (!there.spec) there.spec = std::move(job.spec);
        return;
      }
      job.keep = job.keep || there.keep;
      if (!job.spec) job.spec = std::move(there.spec);
      queues_[queued->band].erase(queued->job);
    }
    if (first)
      queues_[band].push_front(std::move(job));
    else
      queues_[band].push_back(std::move(job));
  }
  changed_.notify_all();
}

void PicturePreparer::prepare(const Key& key, PictureSpec spec, bool soon) {
  queue({key, std::move(spec), true}, soon ? kNow : kNext, soon);
}

void PicturePreparer::store(const Key& key, PictureSpec spec) {
  // Without a cache there is nowhere else to put the pixels, so they are kept for take().
  queue({key, std::move(spec), cache_ == nullptr}, kLater, false);
}

void PicturePreparer::recall(const Key& key) {
  if (cache_) queue({key, std::nullopt, true}, kNow, false);
}

std::optional<RasterImage> PicturePreparer::take(const Key& key) {
  std::lock_guard lock(mutex_);
  const auto it = painted_.find(key);
  if (it == painted_.end()) return std::nullopt;
  RasterImage image = std::move(it->second);
  painted_.erase(it);
  return image;
}

std::optional<std::pair<int, RasterImage>> PicturePreparer::takeNearest(const Key& key) {
  std::lock_guard lock(mutex_);
  auto best = painted_.end();
  for (auto it = painted_.begin(); it != painted_.end(); ++it) {
    if (it->first.name != key.name || it->first.fingerprint != key.fingerprint) continue;
    const int distance = std::abs(it->first.power - key.power);
    // For power 1 with 0 and 2 painted, both are 1 away and 2 wins the tie.
    if (best == painted_.end() || distance < std::abs(best->first.power - key.power) ||
        (distance == std::abs(best->first.power - key.power) && it->first.power > best->first.power))
      best = it;
  }
  if (best == painted_.end()) return std::nullopt;
  std::pair<int, RasterImage> out{best->first.power, std::move(best->second)};
  painted_.erase(best);
  return out;
}

RasterImage PicturePreparer::paintNow(const Key& key, const PictureSpec& spec,
                                      const PictureRasterizer& here) {
  finish({key}, here);
  if (auto image = take(key)) return std::move(*image);
  // Not asked before, or a recall that found nothing: done here.
  return *run({key, spec, true}, here);
}

// Queued jobs are done on this thread first, and the scan starts over after each because the lock
// was let go. Only when none of the keys is queued does it wait for those being painted elsewhere;
// keys not asked for are passed over.
void PicturePreparer::finish(const std::vector<Key>& keys, const PictureRasterizer& here) {
  std::unique_lock lock(mutex_);
  while (true) {
    std::optional<Job> mine;
    bool waiting = false;
    for (const Key& key : keys) {
      if (const auto queued = findQueued(key)) {
        mine = std::move(*queued->job);
        mine->keep = true;
        queues_[queued->band].erase(queued->job);
        break;
      }
      waiting = waiting || painting_.count(key) > 0;
    }
    if (mine) {
      painting_.insert(mine->key);
      lock.unlock();
      std::optional<RasterImage> image = run(*mine, here);
      lock.lock();
      finished(*mine, std::move(image));
      continue;
    }
    if (!waiting) return;
    changed_.wait(lock);
  }
}

void PicturePreparer::forget(const Key& key) {
  std::lock_guard lock(mutex_);
  if (const auto queued = findQueued(key)) queues_[queued->band].erase(queued->job);
  painted_.erase(key);
  wantedWhilePainting_.erase(key);
  // A painting under way is not stopped; the mark makes finished() drop its image unless it is
  // asked for again.
  if (painting_.count(key)) forgotten_.insert(key);
}

void PicturePreparer::discardUnused() {
  {
    std::lock_guard lock(mutex_);
    for (auto& q : queues_) q.clear();
    painted_.clear();
    wantedWhilePainting_.clear();
    forgotten_ = painting_;
  }
  changed_.notify_all();
}

std::size_t PicturePreparer::pending() const {
  std::lock_guard lock(mutex_);
  std::size_t n = painting_.size();
  for (const auto& q : queues_) n += q.size();
  return n;
}

bool PicturePreparer::asked(const Key& key) const {
  std::lock_guard lock(mutex_);
  if (painted_.count(key) || painting_.count(key)) return true;
  for (const auto& q : queues_)
    if (std::any_of(q.begin(), q.end(), [&](const Job& j) { return j.key == key; })) return true;
  return false;
}

void PicturePreparer::waitUntilIdle() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] {
    return painting_.empty() &&
           std::all_of(std::begin(queues_), std::end(queues_), [](const auto& q) { return q.empty(); });
  });
}

}  // namespace engine::sdl
