// Placeholder until the save file lands: the app runs on its defaults and saves nothing.
#include "core/AppController.h"

void AppController::saveStats() {}
void AppController::load() {}
const std::vector<std::string>& AppController::persistentDataPaths() {
  static const std::vector<std::string> none;
  return none;
}
std::string AppController::persistentDataPath() { return ""; }
std::string AppController::persistentDataPathInternal() { return ""; }
std::string AppController::persistentDataPathExternal() { return ""; }
std::optional<std::string> AppController::GetPersistentFile(const std::string&) { return std::nullopt; }
bool AppController::FileExists(const std::string&, const std::string&) { return false; }
std::optional<std::string> AppController::GetPersistentDataPath(const std::vector<std::string>&) {
  return std::nullopt;
}
bool AppController::IsDirectoryWritable(const std::string&) { return false; }
void AppController::resetForNewRun() { app = nullptr; }
