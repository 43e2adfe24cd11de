// Where the save file may live: the candidate data directories, probed once per run.

#include <algorithm>
#include <exception>

#include "core/AppController.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace {

// An empty `internal` or `external` means that no directory was found for it; `list` holds only
// non-empty paths, in search order.
struct Candidates {
  std::string internal;
  std::string external;
  std::vector<std::string> list;
};

// Fixed for the run once made: later changes on the device do not move the save file.
std::optional<Candidates>& cache() {
  // Empty until the first query fills it, and again after resetForNewRun, so the next query probes
  // afresh.
  static std::optional<Candidates> candidates;
  return candidates;
}

// The first of the probes that gives a directory, or "".
std::string firstUsable(const std::vector<std::vector<std::string>>& probes) {
  // The order is the preference: the search stops at the first success, so later directories are
  // neither created nor write-tested.
  for (const auto& components : probes)
    if (auto path = AppController::GetPersistentDataPath(components)) return *path;
  return "";
}

Candidates findCandidates() {
  const engine::PlatformInfo& info = engine::platform().info;
  Candidates c;
  if (!info.deviceBuild) {
    // Outside a device build the directory is taken as given, without a probe, and `external`
    // stays empty.
    c.internal = info.dataDirectory;
  } else {
    const std::string& id = info.packageId;
    c.internal = firstUsable(
        {{"storage", "emulated", "0", "Android", "data", id, "files"}, {"data", "data", id, "files"}});
    c.external = firstUsable({{"storage", "sdcard0", "Android", "data", id, "files"},
                              {"storage", "sdcard1", "Android", "data", id, "files"},
                              {"mnt", "sdcard", "Android", "data", id, "files"}});
  }
  if (!c.internal.empty()) c.list.push_back(c.internal);
  if (!c.external.empty()) c.list.push_back(c.external);
  // The platform's own directory goes last as a fallback. It is skipped when already listed, as
  // outside a device build, where it equals `internal`.
  if (!info.dataDirectory.empty() &&
      std::find(c.list.begin(), c.list.end(), info.dataDirectory) == c.list.end())
    c.list.push_back(info.dataDirectory);
  return c;
}

const Candidates& candidates() {
  if (!cache()) cache() = findCandidates();
  return *cache();
}

}  // namespace

const std::vector<std::string>& AppController::persistentDataPaths() { return candidates().list; }

std::string AppController::persistentDataPath() {
  const auto& list = persistentDataPaths();
  return list.empty() ? "" : list.front();
}

std::string AppController::persistentDataPathInternal() { return candidates().internal; }
std::string AppController::persistentDataPathExternal() { return candidates().external; }

// A copy in an earlier directory hides one in a later directory, since the search follows the
// candidates' order.
std::optional<std::string> AppController::GetPersistentFile(const std::string& relativePath) {
  if (relativePath.empty()) return std::nullopt;
  for (const std::string& directory : persistentDataPaths())
    if (FileExists(directory, relativePath)) return engine::FileSystem::join(directory, relativePath);
  return std::nullopt;
}

bool AppController::FileExists(const std::string& path, const std::string& relativePath) {
  engine::FileSystem& files = *engine::platform().files;
  return files.directoryExists(path) && files.fileExists(engine::FileSystem::join(path, relativePath));
}

std::optional<std::string> AppController::GetPersistentDataPath(const std::vector<std::string>& components) {
  std::string path;
  // Each component gets a leading slash, so "data", "data", "a.b", "files" becomes
  // /data/data/a.b/files.
  for (const std::string& component : components) path += "/" + component;
  try {
    engine::FileSystem& files = *engine::platform().files;
    // A missing parent rules the path out before anything is created, so at most the last level is
    // made here.
    if (!files.directoryExists(engine::FileSystem::parentDirectory(path))) return std::nullopt;
    if (!files.directoryExists(path)) {
      engine::log::info("creating directory: " + path);
      files.createDirectory(path);
    }
    if (IsDirectoryWritable(path)) return path;
    engine::log::warning("persistent data path not writable: " + path);
  } catch (const std::exception& e) {
    // An exception rejects this path only; firstUsable then goes on to its next probe.
    engine::log::error(std::string("data directory ") + path + ": " + e.what());
  }
  return std::nullopt;
}

// Finds out by writing a one-byte file and deleting it again; an exception from either step counts
// as not writable.
bool AppController::IsDirectoryWritable(const std::string& path) {
  engine::FileSystem& files = *engine::platform().files;
  if (!files.directoryExists(path)) return false;
  try {
    const std::string probe = engine::FileSystem::join(path, engine::platform().info.randomFileName());
    // Not empty: an empty write hands the C library a null buffer.
    files.writeFile(probe, {0});
    files.deleteFile(probe);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Clears the pointer without destroying the instance. References obtained earlier from
// persistentDataPaths() dangle after this, because the list lives in the cache.
void AppController::resetForNewRun() {
  app = nullptr;
  cache().reset();
}
