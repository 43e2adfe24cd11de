#pragma once
// A fresh folder under the system's temp directory for one test, removed with it, and a rooted
// file system over it so the app's absolute paths land inside.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/Platform.h"

namespace testing_support {

struct TempFolder {
  explicit TempFolder(const std::string& label = "bjt") {
    static std::atomic<int> serial{0};
    root = std::filesystem::temp_directory_path() /
           (label + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    files = std::make_shared<engine::RootedFileSystem>(root.string());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path root;
  std::shared_ptr<engine::RootedFileSystem> files;
};

}  // namespace testing_support
