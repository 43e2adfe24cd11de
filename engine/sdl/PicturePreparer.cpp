/*
 * Moves painting off the calling thread: prepare() queues jobs, workers run the rasterizer on
 * them, and take(), takeNearest() or paintNow() moves the result out. A key passes from queue_ to
 * painting_ to painted_ under mutex_, which a worker releases only while it paints the pixels. One
 * condition variable serves both workers waiting for jobs and callers waiting for results, so
 * changes are announced with notify_all.
 */
#include "engine/sdl/PicturePreparer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/sdl/FontLibrary.h"

namespace engine::sdl {

PicturePreparer::PicturePreparer(std::string fontDirectory, int workers, int padding)
    : padding_(padding),
      // SDL shares one description of each pixel format, counted and freed under a lock of its
      // own; holding the painters' format while they live spares them making and freeing it
      // over and over on several threads (and ThreadSanitizer, which cannot see that lock, a
      // false alarm).
      pinnedFormat_(SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)) {
  // Threads start in the body, once the members they use are built; the directory is captured by
  // value because the parameter dies with the constructor.
  for (int i = 0; i < std::max(workers, 1); ++i)
    workers_.emplace_back([this, fontDirectory] { work(fontDirectory); });
}

PicturePreparer::~PicturePreparer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so that a worker between its check and its sleep cannot miss it.
    stopping_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  for (std::thread& t : workers_) t.join();
  if (pinnedFormat_) SDL_FreeFormat(pinnedFormat_);
}

void PicturePreparer::work(const std::string& fontDirectory) {
  FontLibrary fonts(fontDirectory);
  const PictureRasterizer rasterizer(&fonts);
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Entered before unlocking, so prepare() and paintNow() can see that the key is taken while
    // the lock is free.
    painting_.insert(job.key);
    lock.unlock();
    RasterImage image = rasterizer.rasterize(job.spec, std::ldexp(1.0f, job.key.power), padding_);
    lock.lock();
    painting_.erase(job.key);
    painted_[job.key] = std::move(image);
    changed_.notify_all();
  }
}

void PicturePreparer::prepare(const Key& key, PictureSpec spec, bool soon) {
  {
    std::lock_guard lock(mutex_);
    if (painted_.count(key) || painting_.count(key)) return;
    const auto queued =
        std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
    if (queued != queue_.end()) {
      // An urgent repeat replaces the waiting job, spec included, and goes to the front; an
      // ordinary one changes nothing.
      if (!soon) return;
      queue_.erase(queued);
    }
    if (soon)
      queue_.push_front({key, std::move(spec)});
    else
      queue_.push_back({key, std::move(spec)});
  }
  changed_.notify_all();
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
    // With power 0 wanted and -1 and 1 ready, both are at distance 1 and 1 wins.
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
  {
    std::unique_lock lock(mutex_);
    // Withdrawing the job keeps a worker from painting it too; the queue may now be empty, which
    // waitUntilIdle() waits for.
    if (std::erase_if(queue_, [&](const Job& j) { return j.key == key; }) > 0) changed_.notify_all();
    changed_.wait(lock, [&] { return !painting_.count(key); });
    if (auto it = painted_.find(key); it != painted_.end()) {
      RasterImage image = std::move(it->second);
      painted_.erase(it);
      return image;
    }
  }
  // Reached when no worker had begun the key or its result is already gone; painting outside the
  // lock lets the workers go on.
  return here.rasterize(spec, std::ldexp(1.0f, key.power), padding_);
}

void PicturePreparer::discardUnused() {
  {
    std::lock_guard lock(mutex_);
    // Paintings under way are not stopped; their results still reach painted_ afterwards.
    queue_.clear();
    painted_.clear();
  }
  changed_.notify_all();
}

std::size_t PicturePreparer::pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + painting_.size();
}

void PicturePreparer::waitUntilIdle() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && painting_.empty(); });
}

}  // namespace engine::sdl
