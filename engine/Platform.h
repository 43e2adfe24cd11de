#pragma once
// The services of the device the app runs on, each behind an interface with a desktop
// implementation and a scriptable test double: files, facts about the platform, links, the
// share sheet, quitting, text resources, rewarded videos and sound.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Files and directories by absolute path. Failures throw std::runtime_error (callers that the
/// app expects to go on catch them). A rooted file system maps every absolute path under a
/// real folder, so tests can build device paths such as /storage/emulated/0 in a temp folder.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  [[nodiscard]] virtual bool fileExists(const std::string& path) = 0;
  [[nodiscard]] virtual bool directoryExists(const std::string& path) = 0;
  virtual void createDirectory(const std::string& path) = 0;
  /// Creates or truncates the file, writes the bytes, flushes and closes it.
  virtual void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
  /// The file's bytes. A file larger than `maxBytes` is refused (throws) without being read.
  [[nodiscard]] virtual std::vector<std::uint8_t> readFile(const std::string& path, std::size_t maxBytes) = 0;
  [[nodiscard]] std::vector<std::uint8_t> readFile(const std::string& path) {
    return readFile(path, SIZE_MAX);
  }
  virtual void deleteFile(const std::string& path) = 0;
  /// Replaces `to` with `from` in one step.
  virtual void renameFile(const std::string& from, const std::string& to) = 0;
  /// Names of the files (not folders) in a directory, in no set order.
  [[nodiscard]] virtual std::vector<std::string> listFiles(const std::string& directory) = 0;

  /// One level up: "/a/b/c" -> "/a/b"; "/a" -> "/"; "" -> "".
  [[nodiscard]] static std::string parentDirectory(const std::string& path);
  /// Joins with the separator "/".
  [[nodiscard]] static std::string join(const std::string& directory, const std::string& name);
};

/// The machine's own files.
class RealFileSystem : public FileSystem {
 public:
  bool fileExists(const std::string& path) override;
  bool directoryExists(const std::string& path) override;
  void createDirectory(const std::string& path) override;
  void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override;
  using FileSystem::readFile;
  std::vector<std::uint8_t> readFile(const std::string& path, std::size_t maxBytes) override;
  void deleteFile(const std::string& path) override;
  void renameFile(const std::string& from, const std::string& to) override;
  std::vector<std::string> listFiles(const std::string& directory) override;
};

/// Every absolute path lives under `root`; failures can be injected for tests.
class RootedFileSystem : public RealFileSystem {
 public:
  explicit RootedFileSystem(std::string root) : root_(std::move(root)) {}
  bool fileExists(const std::string& path) override;
  bool directoryExists(const std::string& path) override;
  void createDirectory(const std::string& path) override;
  void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) override;
  using FileSystem::readFile;
  std::vector<std::uint8_t> readFile(const std::string& path, std::size_t maxBytes) override;
  void deleteFile(const std::string& path) override;
  void renameFile(const std::string& from, const std::string& to) override;
  std::vector<std::string> listFiles(const std::string& directory) override;

  /// The real path behind an absolute one.
  [[nodiscard]] std::string real(const std::string& path) const;

  /// Writes fail after this many bytes have reached the file (the rest is lost), as a full disk
  /// or a stop mid-write would leave it. Negative: no limit.
  long long failWritesAfterBytes = -1;
  /// Every write, create, delete or rename throws.
  bool readOnly = false;
  /// Deleting throws.
  bool failDeletes = false;

 private:
  void checkWritable(const std::string& what) const;
  std::string root_;
};

/// Facts of the platform.
struct PlatformInfo {
  /// The app's data directory (on the desktop the per-user folder; may be empty).
  std::string dataDirectory;
  std::string packageId;
  bool deviceBuild = false;
  std::string systemLanguage = "English";
  int screenWidth = 2560;
  int screenHeight = 1440;
  /// Pixels per inch; 0 when the platform cannot tell.
  float screenDpi = 0;
  /// A fresh file name for probes.
  std::function<std::string()> randomFileName;
};

/// What the app hands to the outside world: links, the share sheet, quitting.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void openUrl(const std::string& url) = 0;
  virtual void share(const std::string& subject, const std::string& text, const std::string& title) = 0;
  virtual void quit() = 0;
};

/// Rewarded-video advertising.
class RewardedVideoService {
 public:
  enum class ShowResult { Completed, Skipped, Unknown };
  struct InitListener {
    std::function<void()> initialized;
    std::function<void(const std::string&)> failed;
  };
  struct LoadListener {
    std::function<void(const std::string& placement)> loaded;
    std::function<void(const std::string& placement, const std::string& error)> failed;
  };
  struct ShowListener {
    std::function<void(const std::string& placement)> started;
    std::function<void(const std::string& placement)> clicked;
    std::function<void(const std::string& placement, ShowResult)> completed;
    std::function<void(const std::string& placement, const std::string& error)> failed;
  };
  virtual ~RewardedVideoService() = default;
  virtual void initialize(const std::string& appId, bool testMode, InitListener listener) = 0;
  [[nodiscard]] virtual bool initialized() const = 0;
  virtual void load(const std::string& placement, LoadListener listener) = 0;
  virtual void show(const std::string& placement, ShowListener listener) = 0;
};

/// A short sound, as mono float samples.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;
};

/// One-shot playback: each call starts a new voice, overlapping those already playing.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void playOneShot(const AudioClip& clip, float volume) = 0;
};

/// Text resources of the app by name (the string table).
class Resources {
 public:
  virtual ~Resources() = default;
  [[nodiscard]] virtual std::optional<std::string> text(const std::string& name) = 0;
};

/// Reads text resources from a folder: name -> folder/name.xml or folder/name.txt.
class FolderResources : public Resources {
 public:
  explicit FolderResources(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> text(const std::string& name) override;

 private:
  std::string folder_;
};

/// Every service, as the running app has them.
struct Platform {
  std::shared_ptr<FileSystem> files = std::make_shared<RealFileSystem>();
  PlatformInfo info;
  std::shared_ptr<Shell> shell;
  std::shared_ptr<RewardedVideoService> ads;
  std::shared_ptr<AudioOut> audio;
  std::shared_ptr<Resources> resources;
};

[[nodiscard]] Platform& platform();
void setCurrentPlatform(Platform* platform);

}  // namespace engine
