// The save file: the load at start-up with the move from the old file, and every save.

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AppController.h"
#include "core/SaveFileCodec.h"
#include "engine/Log.h"
#include "engine/ParseNumber.h"
#include "engine/Platform.h"

namespace {

const std::string kSaveFileName = "bj_trelvana_data_v1.dat";
const std::string kOldSaveFileName = "bj_trelvana_data.dat";

constexpr float kUpdateBonus = 500;

// A save is about 2 KB: a file past this size is no save file, and it is not read at all.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;
// How many set-aside copies of unreadable save files are kept, the newest.
constexpr std::size_t kSetAsideKept = 5;

// Each saved field of the app beside the member of the save record that holds it; saving and
// loading both walk this one list.
template <class App, class Stats, class Pair>
void forEachSavedField(App& a, Stats& s, Pair&& pair) {
  pair(a.appVersion, s.appVersion);
  pair(a.currentChipStack, s.currentChipStack);
  pair(a.totalSimulations, s.totalSimulations);
  pair(a.appLaunches, s.totalAppLaunches);
  pair(a.totalGameLaunches, s.totalGameLaunches);
  pair(a.adsForChips, s.adsForChips);
  pair(a.AutoBet, s.AutoBet);
  pair(a.AskInsurance, s.AskInsurance);
  pair(a.HandTotalDisplay, s.HandTotalsDisplay);
  pair(a.GameSpeed, s.GameSpeed);
  pair(a.GameSound, s.GameSound);
  pair(a.showDiscardSize, s.ShowDiscardSize);
  pair(a.TableImage, s.TableImg);
  pair(a.useGestures, s.useGestures);
  pair(a.BSGamePlayBestStreak, s.BSGamePlayBestStreak);
  pair(a.playModeStats, s.playModeStats);
  pair(a.CCTrainingSetupOptions, s.CCTrainingSetupOptions);
  pair(a.KeepingCount_speed, s.KeepingCount_speed);
  pair(a.KeepingCount_hands, s.KeepingCount_hands);
  pair(a.KeepingCount_pause, s.KeepingCount_pause);
  pair(a.KeepingCount_askTC, s.KeepingCount_askTC);
  pair(a.KeepingCount_decksRound, s.KeepingCount_decksRound);
  pair(a.KeepingCount_trueRound, s.KeepingCount_trueRound);
  pair(a.BSStandard_MultiDeck, s.BSStandard_MultiDeck);
  pair(a.BSStandard_H17, s.BSStandard_H17);
  pair(a.BSStandard_DAS, s.BSStandard_DAS);
  pair(a.BSStandard_LS, s.BSStandard_LS);
}

engine::FileSystem& files() { return *engine::platform().files; }

void useDefaultRampIfBroken(std::optional<std::vector<int>>& ramp, const char* name,
                            std::vector<int> (*makeDefault)()) {
  if (ramp && ramp->size() == 8) return;
  engine::log::warning(std::string(name) + " in the save file is absent or not 8 long; using the default");
  ramp = makeDefault();
}

// A file that decodes can still hold values no Part of the app can use; each such field reads
// as its default, with a warning.
void mendDamagedFields(AppStats& stats) {
  // A bankroll that is no amount of money (not a number, infinite, below zero) could never be
  // bet from, nor topped up by a video.
  if (!std::isfinite(stats.currentChipStack) || stats.currentChipStack < 0) {
    engine::log::warning("currentChipStack in the save file is no amount of money; using the default");
    stats.currentChipStack = AppController::kFirstStartChipStack;
  }
  if (auto& options = stats.CCTrainingSetupOptions) {
    useDefaultRampIfBroken(options->BetRamp, "BetRamp", &::CCTrainingSetupOptions::defaultBetRamp);
    useDefaultRampIfBroken(options->BetRampMultiplier, "BetRampMultiplier",
                           &::CCTrainingSetupOptions::defaultBetRampMultiplier);
  }
}

SaveFileCodec::Decoded readSaveFile(const std::string& path) {
  SaveFileCodec::Decoded decoded;
  try {
    const std::vector<std::uint8_t> bytes = files().readFile(path, kMaxSaveFileBytes);
    decoded = SaveFileCodec::decode(std::span<const std::uint8_t>(bytes));
  } catch (const std::exception& e) {
    return {std::nullopt, e.what()};
  }
  if (decoded) mendDamagedFields(*decoded.stats);
  return decoded;
}

// Set-aside copies of an unreadable save file are named after it: "NAME.bad", then "NAME.bad.2",
// "NAME.bad.3" and on up to the last number; the number of one of them (0 for any other file).
constexpr long long kLastSetAsideNumber = std::numeric_limits<int>::max();
long long setAsideNumber(const std::string& name, const std::string& first) {
  if (name == first) return 1;
  if (name.size() <= first.size() + 1 || name.compare(0, first.size() + 1, first + ".") != 0) return 0;
  const long long number =
      engine::parseNumber<long long>(std::string_view(name).substr(first.size() + 1)).value_or(0);
  return number >= 2 && number <= kLastSetAsideNumber ? number : 0;
}

// Moves an unreadable save file aside under a name of its own, so that no earlier copy (which
// may hold the player's stats) is replaced, and keeps only the newest few.
void setAside(const std::string& path) {
  const std::string directory = engine::FileSystem::parentDirectory(path);
  const std::string first = path.substr(path.find_last_of('/') + 1) + ".bad";
  std::vector<std::pair<long long, std::string>> copies;
  for (const std::string& name : files().listFiles(directory))
    if (const long long number = setAsideNumber(name, first); number > 0) copies.emplace_back(number, name);
  std::sort(copies.begin(), copies.end());
  // Past the last number the newest copy gives way, so the names stay in order.
  const long long number = copies.empty() ? 1 : std::min(copies.back().first + 1, kLastSetAsideNumber);
  if (!copies.empty() && copies.back().first == number) copies.pop_back();
  const std::string name = number == 1 ? first : first + "." + std::to_string(number);
  files().renameFile(path, engine::FileSystem::join(directory, name));
  engine::log::warning("Kept the unreadable save file as " + engine::FileSystem::join(directory, name));
  copies.emplace_back(number, name);
  for (std::size_t i = 0; i + kSetAsideKept < copies.size(); ++i) {
    const std::string oldest = engine::FileSystem::join(directory, copies[i].second);
    try {
      files().deleteFile(oldest);
    } catch (const std::exception& e) {
      engine::log::warning(std::string("Could not remove an old unreadable save file: ") + e.what());
    }
  }
}

}  // namespace

void AppController::saveStats() { (void)trySaveStats(); }

bool AppController::trySaveStats() {
  std::string path;
  std::string temp;
  try {
    if (auto found = GetPersistentFile(kSaveFileName)) {
      path = *found;
    } else {
      const std::vector<std::string>& directories = persistentDataPaths();
      if (directories.empty()) {
        engine::log::warning("No path to save file");
        saveFailed();
        return false;
      }
      const std::string& directory = directories.front();
      path = engine::FileSystem::join(directory, kSaveFileName);
      if (!files().directoryExists(directory)) {
        engine::log::info("creating directory: " + directory);
        files().createDirectory(directory);
      }
    }
    // A save cut short must leave the previous file whole: write beside it, then swap.
    temp = path + ".tmp";
    files().writeFile(temp, SaveFileCodec::encode(savedRecord()));
    if (unreadableSaveFile_) {
      // What the load could not read may still be worth something to the player: keep it.
      if (files().fileExists(*unreadableSaveFile_)) setAside(*unreadableSaveFile_);
      unreadableSaveFile_.reset();
    }
    files().renameFile(temp, path);
    return true;
  } catch (const std::exception& e) {
    engine::log::error(std::string("Could not save stats: ") + e.what());
    saveFailed();
  }
  if (!temp.empty()) {
    try {
      if (files().fileExists(temp)) files().deleteFile(temp);
    } catch (const std::exception&) {
      // Left behind; the next save truncates it.
    }
  }
  return false;
}

AppStats AppController::savedRecord() const {
  AppStats stats;
  forEachSavedField(*this, stats, [](const auto& field, auto& member) { member = field; });
  return stats;
}

void AppController::takeSavedRecord(const AppStats& stats) {
  forEachSavedField(*this, stats, [](auto& field, const auto& member) { field = member; });
}

void AppController::load() {
  if (const auto current = GetPersistentFile(kSaveFileName)) {
    SaveFileCodec::Decoded decoded = readSaveFile(*current);
    if (!decoded) {
      engine::log::error("Could not read save file " + *current + ": " + decoded.failure);
      unreadableSaveFile_ = *current;
      // The save that replaces it is of this version: with 0 the next start would take the
      // player for an updated one and show the first-start notice again.
      appVersion = CURR_APPVERSION;
    } else {
      takeSavedRecord(*decoded.stats);
      if (appVersion != CURR_APPVERSION) {
        engine::log::info("User just updated");
        showGestureFeature = true;
        appVersion = CURR_APPVERSION;
      }
    }
  } else {
    showGestureFeature = true;
    appVersion = CURR_APPVERSION;
    // The old file lived only in the platform's data directory; without one there is none.
    const std::string& dataDirectory = engine::platform().info.dataDirectory;
    const std::string oldPath = engine::FileSystem::join(dataDirectory, kOldSaveFileName);
    if (!dataDirectory.empty() && files().fileExists(oldPath)) migrateOldFile(oldPath);
  }
  fillMissingRecords();
}

void AppController::migrateOldFile(const std::string& oldPath) {
  SaveFileCodec::Decoded decoded = readSaveFile(oldPath);
  if (!decoded) {
    engine::log::error("Could not read old data file " + oldPath + ": " + decoded.failure);
    return;
  }
  const AppStats& old = *decoded.stats;
  currentChipStack = old.currentChipStack;
  totalSimulations = old.totalSimulations;
  appLaunches = old.totalAppLaunches;
  totalGameLaunches = old.totalGameLaunches;
  adsForChips = old.adsForChips;
  if (trySaveStats()) {
    try {
      files().deleteFile(oldPath);
      engine::log::info("Removed old data file");
    } catch (const std::exception&) {
      engine::log::error("Error deleting old data file");
    }
    engine::log::info("Copied over old stats to new data file");
  } else {
    engine::log::warning("Old data file kept until its stats can be saved");
  }
  // Given after the save, so it reaches the file with the next one.
  currentChipStack += kUpdateBonus;
  showUpdateBonusDisplay = true;
}

void AppController::fillMissingRecords() {
  if (!playModeStats) playModeStats.emplace();
  if (!CCTrainingSetupOptions) CCTrainingSetupOptions.emplace();
}
