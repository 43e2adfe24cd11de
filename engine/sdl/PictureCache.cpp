/*
 * Stores painted pixels as checksummed files and reads them back, turning away whatever does not
 * match the key and version asked for. save() encodes the image, writes it under a temporary name
 * and renames it, then adds its size to a running total; load() reads, decodes and refreshes the
 * file time that evictOldest() sorts by. The total, in bytes_ and counted_, changes between calls
 * and is guarded by mutex_; entries are read and written outside that lock, while counting and
 * evicting scan the folder under it.
 */
#include "engine/sdl/PictureCache.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/Fingerprint.h"

namespace engine::sdl {
namespace fs = std::filesystem;
namespace {
constexpr char kMagic[8] = {'B', 'J', 'T', 'P', 'A', 'I', 'N', 'T'};
// decode() refuses any other number, so a change of the layout written by encode() needs a new
// one.
constexpr std::uint32_t kFormat = 1;
constexpr const char* kSuffix = ".paint";
constexpr std::uint64_t kLongestNote = 1 << 20;

std::uint64_t fnv(const void* data, std::size_t n) {
  Fingerprint f;
  f.add(data, n);
  return f.value();
}

class Writer {
 public:
  // Copies the value's bytes as they lie in memory, so decode() must take the same types in the
  // same order. Strings go to the overload below, which C++ prefers over the template for an equal
  // match.
  template <class T>
  void add(T value) {
    out_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void add(const std::string& s) {
    add(static_cast<std::uint32_t>(s.size()));
    out_ += s;
  }
  std::string& text() { return out_; }

 private:
  std::string out_;
};

class Reader {
 public:
  explicit Reader(const std::string& in) : in_(in) {}
  // Once a read falls short, ok_ stays false and the position stays put. Later calls may still
  // return values, so ok() must be tested before they are used. at_ never passes the end, which
  // keeps the subtraction from wrapping.
  template <class T>
  T take() {
    T value{};
    if (in_.size() - at_ < sizeof value) {
      ok_ = false;
      return value;
    }
    std::memcpy(&value, in_.data() + at_, sizeof value);
    at_ += sizeof value;
    return value;
  }
  std::string takeText() {
    const auto n = take<std::uint32_t>();
    if (!ok_ || in_.size() - at_ < n) {
      ok_ = false;
      return {};
    }
    std::string s = in_.substr(at_, n);
    at_ += n;
    return s;
  }
  [[nodiscard]] bool ok() const { return ok_; }
  [[nodiscard]] std::size_t at() const { return at_; }

 private:
  const std::string& in_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

std::string encode(const std::string& version, const PaintingKey& key, const RasterImage& image) {
  Writer w;
  w.text().append(kMagic, sizeof kMagic);
  w.add(kFormat);
  w.add(version);
  w.add(key.name);
  w.add(key.fingerprint);
  w.add(static_cast<std::int32_t>(key.power));
  w.add(static_cast<std::int32_t>(image.width));
  w.add(static_cast<std::int32_t>(image.height));
  w.add(static_cast<std::int32_t>(image.padding));
  // Pixels 5 5 5 7 become the runs (5, 3) and (7, 1), 16 bytes in all.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
  for (std::uint32_t pixel : image.pixels) {
    if (!runs.empty() && runs.back().first == pixel)
      ++runs.back().second;
    else
      runs.emplace_back(pixel, 1);
  }
  w.add(static_cast<std::uint64_t>(runs.size()));
  for (const auto& [pixel, count] : runs) {
    w.add(pixel);
    w.add(count);
  }
  // The checksum covers everything before it, header included, so it has to be added last.
  w.add(fnv(w.text().data(), w.text().size()));
  return std::move(w.text());
}

std::optional<RasterImage> decode(const std::string& in, const std::string& version, const PaintingKey& key) {
  if (in.size() < sizeof kMagic + sizeof(std::uint64_t) || std::memcmp(in.data(), kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  const std::size_t body = in.size() - sizeof(std::uint64_t);
  std::uint64_t sum = 0;
  std::memcpy(&sum, in.data() + body, sizeof sum);
  if (fnv(in.data(), body) != sum) return std::nullopt;
  Reader r(in);
  (void)r.take<std::array<char, sizeof kMagic>>();
  // The first difference stops the chain and leaves the reader in the middle of the header. The
  // numbers read next are then meaningless, but same is false and the entry is refused below.
  const bool same = r.take<std::uint32_t>() == kFormat && r.takeText() == version &&
                    r.takeText() == key.name && r.take<std::uint64_t>() == key.fingerprint &&
                    r.take<std::int32_t>() == key.power;
  RasterImage image;
  image.width = r.take<std::int32_t>();
  image.height = r.take<std::int32_t>();
  image.padding = r.take<std::int32_t>();
  const auto runs = r.take<std::uint64_t>();
  // The sides are bounded before memory for the pixels is asked for. Comparing by division first
  // keeps runs * 8 from overflowing, and the runs must end exactly where the checksum starts.
  constexpr int kLargest = PictureRasterizer::kMaxSide + 2 * 64;
  if (!same || !r.ok() || image.width < 1 || image.height < 1 || image.width > kLargest ||
      image.height > kLargest || image.padding < 0 || runs > (body - r.at()) / 8 || r.at() + runs * 8 != body)
    return std::nullopt;
  const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  image.pixels.resize(pixels);
  std::uint32_t* out = image.pixels.data();
  std::size_t filled = 0;
  const char* run = in.data() + r.at();
  for (std::uint64_t i = 0; i < runs; ++i, run += 8) {
    std::uint32_t pixel = 0, count = 0;
    std::memcpy(&pixel, run, 4);
    std::memcpy(&count, run + 4, 4);
    // filled never exceeds pixels, so the subtraction cannot wrap. With 10 pixels and 8 filled, a
    // run of 3 is refused here instead of being written past the buffer.
    if (count > pixels - filled) return std::nullopt;
    std::fill_n(out + filled, count, pixel);
    filled += count;
  }
  if (filled != pixels) return std::nullopt;
  return image;
}

/// A file's bytes, or nothing when it cannot be read or is larger than `limit`.
std::optional<std::string> readFile(const fs::path& path, std::uint64_t limit) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size > limit) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

/// Writes `bytes` to a file of its own beside `path` and puts it in place whole.
bool writeWhole(const fs::path& path, const std::string& bytes) {
  // The thread and a process-wide serial go into the name, so two threads saving the same painting
  // write separate files and the last rename wins.
  static std::atomic<std::uint64_t> serial{0};
  const fs::path part = path.string() + ".part" +
                        std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 1000000) +
                        "-" + std::to_string(serial++);
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
      out.close();
      std::error_code ignored;
      fs::remove(part, ignored);
      return false;
    }
  }
  std::error_code ec;
  // The stream was closed at the end of the block above. The rename comes last, so that path never
  // names a half-written file.
  fs::rename(part, path, ec);
  if (ec) fs::remove(part, ec);
  return !ec;
}

bool isEntry(const fs::path& path) { return path.extension() == kSuffix; }
}  // namespace

PictureCache::PictureCache(fs::path folder, std::string drawingVersion, std::uint64_t maxBytes)
    : folder_(std::move(folder)), version_(std::move(drawingVersion)), maxBytes_(maxBytes) {}

fs::path PictureCache::fileOf(const PaintingKey& key) const {
  Fingerprint f;
  f.add(version_.data(), version_.size());
  // Keeps version and name apart: without it "ab" with "c" would hash like "a" with "bc". The
  // numbers after the name have a fixed length and need no separator.
  f.add('\0');
  f.add(key.name.data(), key.name.size());
  f.add(key.fingerprint);
  f.add(key.power);
  const std::uint64_t hash = f.value();
  char name[32];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return folder_ / (std::string(name) + kSuffix);
}

std::optional<RasterImage> PictureCache::load(const PaintingKey& key) {
  const fs::path path = fileOf(key);
  constexpr std::uint64_t kLargestEntry = 1ull << 31;
  const auto bytes = readFile(path, kLargestEntry);
  if (!bytes) return std::nullopt;
  auto image = decode(*bytes, version_, key);
  std::error_code ec;
  if (!image) {
    // Damaged, cut short, or another painting's (names are hashes): painted again.
    log::warning("The cached painting of '" + key.name + "' cannot be read back; it is painted again");
    fs::remove(path, ec);
    return std::nullopt;
  }
  // Its time marks it used, for the bound.
  fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
  return image;
}

bool PictureCache::has(const PaintingKey& key) const {
  std::error_code ec;
  return fs::is_regular_file(fileOf(key), ec);
}

void PictureCache::save(const PaintingKey& key, const RasterImage& image) {
  const std::string bytes = encode(version_, key, image);
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const fs::path path = fileOf(key);
  {
    // Counted before this entry is there, so that it is counted once.
    std::lock_guard lock(mutex_);
    countIfNotYet();
  }
  if (!writeWhole(path, bytes)) return;
  std::lock_guard lock(mutex_);
  bytes_ += bytes.size();
  if (bytes_ > maxBytes_) evictOldest();
}

std::uint64_t PictureCache::bytes() {
  std::lock_guard lock(mutex_);
  countIfNotYet();
  return bytes_;
}

// Call with mutex_ held. The folder is scanned once per PictureCache; a missing one counts as 0,
// and later saves add to the total.
void PictureCache::countIfNotYet() {
  if (counted_) return;
  counted_ = true;
  bytes_ = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec))
    if (isEntry(entry.path())) bytes_ += entry.file_size(ec);
}

// Call with mutex_ held. The total is rebuilt from the folder, so entries that load() removed
// since the last count drop out of it.
void PictureCache::evictOldest() {
  struct Entry {
    fs::file_time_type used;
    std::uint64_t size;
    fs::path path;
  };
  std::vector<Entry> entries;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const fs::path& path = entry.path();
    std::error_code e;
    const auto used = entry.last_write_time(e);
    // save() writes without the mutex, so a young part file may still be in use by another thread
    // and is left alone.
    if (isEntry(path)) {
      entries.push_back({used, entry.file_size(e), path});
    } else if (path.filename().string().find(".part") != std::string::npos &&
               now - used > std::chrono::minutes(1)) {
      fs::remove(path, e);  // left by a run that stopped while writing
    }
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  bytes_ = 0;
  for (const Entry& e : entries) bytes_ += e.size;
  // Down to three quarters, so that the folder is not scanned again at the next painting.
  for (const Entry& e : entries) {
    // With a bound of 1000 the goal is 750: of entries of 300, 400 and 500 bytes, oldest first,
    // the first two go and 500 bytes remain.
    if (bytes_ <= maxBytes_ / 4 * 3) break;
    std::error_code removed;
    if (fs::remove(e.path, removed)) bytes_ -= e.size;
  }
}

// A note that is missing, unreadable or longer than kLongestNote reads as empty; writeNote() cuts
// at that length, so what it writes stays readable.
std::string PictureCache::readNote(const std::string& name) const {
  return readFile(folder_ / name, kLongestNote).value_or("");
}

void PictureCache::writeNote(const std::string& name, const std::string& text) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  (void)writeWhole(folder_ / name, text.substr(0, kLongestNote));
}

}  // namespace engine::sdl
