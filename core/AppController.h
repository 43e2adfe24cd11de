#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/AppStats.h"
#include "core/CCTrainingSetupOptions.h"
#include "core/PlayModeStats.h"
#include "engine/Component.h"
#include "engine/Stopwatch.h"

/// Table modes handed from the menus to the table scene.
inline constexpr int PlayModeNormal = 0;
inline constexpr int PlayModeCCTraining = 1;
inline constexpr int PlayModeBSTraining = 2;

/*
 * The one app-wide state object: the table's settings, the chip bankroll, the table statistics,
 * the practice set-up, the drills' settings, the simulator's run counter, the values one scene
 * hands to the next, and the cool-down between two rewarded videos. It sits in the start menu's
 * scene, is kept across loads, and every scene reaches it through `AppController::app`. A second
 * instance (the start menu opened again) removes itself at creation and takes no part.
 */
class AppController : public engine::Component {
 public:
  /// The one instance, set by the first at its creation.
  static AppController* app;
  static const float CURR_APPVERSION;

  float appVersion = 0;
  int appLaunches = 0;
  int totalSimulations = 0;
  int totalGameLaunches = 0;
  int adsForChips = 0;
  /// The bankroll of a first start, also taken for a saved one that is no amount of money.
  static constexpr float kFirstStartChipStack = 1000;
  /// Dollars.
  float currentChipStack = kFirstStartChipStack;
  bool AutoBet = true;
  bool AskInsurance = true;
  bool HandTotalDisplay = true;
  /// "Slow", "Normal" or "Fast"; may be absent after a load.
  std::optional<std::string> GameSpeed = std::string("Normal");
  bool GameSound = true;
  bool showDiscardSize = true;
  int TableImage = 0;
  bool useGestures = false;
  bool startMenuSound = true;
  bool hasDisplayedRateGame = false;
  bool showUpdateBonusDisplay = false;
  bool showGestureFeature = false;
  std::string trainingMenuToDisplay = "types";
  /// "StartMenu" or "PlayMode"; absent until a scene sets it.
  std::optional<std::string> GameMode;
  int playModeSetting = PlayModeNormal;
  bool allowAdForChips = true;
  /// The rewarded-video cool-down's stopwatch; made by the first instance at its creation.
  std::optional<engine::Stopwatch> timer;
  int BSGamePlayBestStreak = 0;
  std::optional<PlayModeStats> playModeStats = PlayModeStats{};
  // Qualified: the field takes the name of its type.
  std::optional<::CCTrainingSetupOptions> CCTrainingSetupOptions = ::CCTrainingSetupOptions{};
  int KeepingCount_speed = 3;
  int KeepingCount_hands = 4;
  int KeepingCount_pause = 2;
  bool KeepingCount_askTC = true;
  int KeepingCount_decksRound = 0;
  int KeepingCount_trueRound = 0;
  bool BSStandard_MultiDeck = true;
  bool BSStandard_H17 = true;
  bool BSStandard_DAS = true;
  bool BSStandard_LS = false;
  bool alreadyStartedKeepingCountDrill = false;

  /// Writes every saved field to the save file at once. A failure is logged and the call
  /// returns normally, so no caller's chain of steps breaks on a full or read-only disk; the
  /// first failure of a run also tells the player, in a short notice from the next frame on.
  void saveStats();
  static constexpr const char* kSaveFailedNotice =
      "Progress is not being saved: the save file cannot be written";
  /// Seconds of game time the notice stays up, across scene loads.
  static constexpr double kSaveFailedNoticeSeconds = 5;
  /// Starts the rewarded-video cool-down (a second call during one changes nothing).
  void startAdForChipTimer();

  // The save file's place (candidate data directories, probed once per run).
  /// The candidate data directories, in order.
  [[nodiscard]] static const std::vector<std::string>& persistentDataPaths();
  /// The first candidate, or "" when there is none.
  [[nodiscard]] static std::string persistentDataPath();
  [[nodiscard]] static std::string persistentDataPathInternal();
  [[nodiscard]] static std::string persistentDataPathExternal();
  /// Full path of the file in the first candidate directory that holds it, or none.
  [[nodiscard]] static std::optional<std::string> GetPersistentFile(const std::string& relativePath);
  [[nodiscard]] static bool FileExists(const std::string& path, const std::string& relativePath);
  /// Probes a directory built from components; none when it cannot be used.
  [[nodiscard]] static std::optional<std::string> GetPersistentDataPath(
      const std::vector<std::string>& components);
  [[nodiscard]] static bool IsDirectoryWritable(const std::string& path);
  /// Forgets the probed directories and the instance (a fresh run, for tests).
  static void resetForNewRun();

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDestroy() override;
  std::string typeName() const override { return "AppController"; }

 private:
  void load();
  /// Takes the stats of the old save file into the new one; the old file goes once they are saved.
  void migrateOldFile(const std::string& oldPath);
  /// saveStats that tells whether the file was written.
  bool trySaveStats();
  [[nodiscard]] AppStats savedRecord() const;
  void takeSavedRecord(const AppStats& stats);
  /// Missing nested records get their defaults.
  void fillMissingRecords();

  /// A save wrote nothing: the first time in a run, the player is to be told.
  void saveFailed();
  /// Puts the failed-save notice up while its time runs, again in each scene loaded meanwhile.
  void showSaveFailedNotice();

  bool loaded_ = false;
  bool toldOfFailedSave_ = false;
  /// Game time at which the failed-save notice ends; none when there is none to show.
  std::optional<double> saveFailedNoticeUntil_;
  engine::Ref<engine::Object> saveFailedNotice_;
  /// A save file the load could not read, set aside before the first save replaces it.
  std::optional<std::string> unreadableSaveFile_;
};
