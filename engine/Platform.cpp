/*
 * Reads and changes files on the disk, either directly or below a chosen root folder with failures
 * that can be switched on. RealFileSystem reports failed operations by throwing, while its two
 * existence checks just answer false. RootedFileSystem maps each path with `real` and passes the
 * work to RealFileSystem, after checking its switches where a call would change something. Text
 * resources are read separately, straight from their own folder.
 */
#include "engine/Platform.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/Current.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
[[noreturn]] void fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + ": " + path);
}
}  // namespace

Platform& platform() { return Current<Platform>::get(); }
void setCurrentPlatform(Platform* p) { Current<Platform>::set(p); }

std::string FileSystem::parentDirectory(const std::string& path) {
  if (path.empty()) return "";
  // Trailing slashes go first, so "/a/b/" is treated as "/a/b" and gives "/a". A lone "/" is kept
  // and gives "/" again, so a loop that climbs upwards must stop there.
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const auto slash = p.find_last_of('/');
  if (slash == std::string::npos) return "";
  if (slash == 0) return "/";
  return p.substr(0, slash);
}

std::string FileSystem::join(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

bool RealFileSystem::fileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}
bool RealFileSystem::directoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}
void RealFileSystem::createDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // The result of create_directories is not used, because it is also false when the directory
  // already exists, which counts as success here.
  if (ec || !fs::is_directory(path)) fail("cannot create directory", path);
}
void RealFileSystem::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) fail("cannot open for writing", path);
  // An empty write creates or truncates the file; fwrite is never handed a null buffer.
  const bool ok =
      (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size()) && std::fflush(f) == 0;
  // fclose comes first in the condition so that the file is closed even after a failed write. By
  // then the old content is gone, since "wb" truncates on opening.
  if (std::fclose(f) != 0 || !ok) fail("cannot write", path);
}
std::vector<std::uint8_t> RealFileSystem::readFile(const std::string& path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot open", path);
  const auto tooLarge = [&] { fail("larger than " + std::to_string(maxBytes) + " bytes", path); };
  std::error_code ec;
  // If the size cannot be told, reading goes on and the loop below enforces the limit.
  if (const auto size = fs::file_size(path, ec); !ec && size > maxBytes) tooLarge();
  // Never more than one byte past the limit, even from a file that grew since.
  std::vector<std::uint8_t> bytes;
  std::vector<char> chunk(64 * 1024);
  while (in) {
    const std::size_t room = maxBytes - std::min(maxBytes, bytes.size());
    // The extra byte reveals a file that is too long: with a limit of 10 and 10 bytes read, room
    // is 0 and one more byte is asked for. The comparison comes first, so a limit of SIZE_MAX
    // never has 1 added to it.
    const std::size_t want = room < chunk.size() ? room + 1 : chunk.size();
    in.read(chunk.data(), static_cast<std::streamsize>(want));
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + in.gcount());
    if (bytes.size() > maxBytes) tooLarge();
  }
  // Reaching the end normally sets the eof and fail bits too, so only bad() marks a read error.
  if (in.bad()) fail("cannot read", path);
  return bytes;
}
void RealFileSystem::deleteFile(const std::string& path) {
  std::error_code ec;
  // remove returns false without an error when nothing is there, so deleting a missing file throws
  // as well.
  if (!fs::remove(path, ec) || ec) fail("cannot delete", path);
}
void RealFileSystem::renameFile(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) fail("cannot rename to " + to, from);
}
std::vector<std::string> RealFileSystem::listFiles(const std::string& directory) {
  std::error_code ec;
  std::vector<std::string> names;
  // increment resets ec, so an entry whose kind cannot be told is only left out, while a failed
  // step ends the loop and throws below.
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
  if (ec) fail("cannot list", directory);
  return names;
}

std::string RootedFileSystem::real(const std::string& path) const {
  if (path.empty() || path[0] != '/') return root_ + "/" + path;
  return root_ + path;
}
void RootedFileSystem::checkWritable(const std::string& what) const {
  if (readOnly) fail("read-only file system", what);
}
bool RootedFileSystem::fileExists(const std::string& p) { return RealFileSystem::fileExists(real(p)); }
bool RootedFileSystem::directoryExists(const std::string& p) {
  return RealFileSystem::directoryExists(real(p));
}
void RootedFileSystem::createDirectory(const std::string& p) {
  checkWritable(p);
  RealFileSystem::createDirectory(real(p));
}
void RootedFileSystem::writeFile(const std::string& p, const std::vector<std::uint8_t>& bytes) {
  checkWritable(p);
  // The limit applies to each call, not to a running total. With a limit of 4, a write of 10 bytes
  // leaves the first 4 in the file and throws, while a write of exactly 4 succeeds.
  if (failWritesAfterBytes >= 0 && static_cast<long long>(bytes.size()) > failWritesAfterBytes) {
    const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + failWritesAfterBytes);
    RealFileSystem::writeFile(real(p), part);
    fail("no space left while writing", p);
  }
  RealFileSystem::writeFile(real(p), bytes);
}
std::vector<std::uint8_t> RootedFileSystem::readFile(const std::string& p, std::size_t maxBytes) {
  return RealFileSystem::readFile(real(p), maxBytes);
}
void RootedFileSystem::deleteFile(const std::string& p) {
  checkWritable(p);
  if (failDeletes) fail("cannot delete", p);
  RealFileSystem::deleteFile(real(p));
}
void RootedFileSystem::renameFile(const std::string& from, const std::string& to) {
  checkWritable(from);
  RealFileSystem::renameFile(real(from), real(to));
}
std::vector<std::string> RootedFileSystem::listFiles(const std::string& directory) {
  return RealFileSystem::listFiles(real(directory));
}

std::optional<std::string> FolderResources::text(const std::string& name) {
  // The first name that opens wins, so name.xml hides name.txt, and the bare name comes last. An
  // empty file gives an empty string, not nullopt.
  for (const char* ext : {".xml", ".txt", ""}) {
    std::ifstream in(folder_ + "/" + name + ext, std::ios::binary);
    if (in) return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return std::nullopt;
}

}  // namespace engine
