// The run button, the wait for the run thread, the results panel and the share report.

#include "core/AppController.h"
#include "core/ButtonSwitch.h"
#include "core/SavedCounts.h"
#include "core/SoundController.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "simulator/SimulationController.h"
#include "simulator/SimulatorScreen.h"
#include "simulator/engine/SimResultsText.h"
#include "simulator/engine/SimulationRequest.h"

void SimulationController::runSimButtonPress() {
  SoundController::soundController->PlayClip("button");
  const SimInputTexts inputs{ShoesToRunInput->text(), DecksToUseInput->text(), BettingUnitInput->text(),
                             MinBetInput->text(), DeckPenetrationInput->text()};
  const RunHooks hooks{[] {
                         AppController& app = *AppController::app;
                         // The counter stops at the largest int rather than wrap.
                         countUp(app.totalSimulations);
                         app.saveStats();
                       },
                       [](const std::string& line) { engine::log::error(line); }};
  RunRequest request = ::runSimButtonPress(inputs, settings, strategyChart, betRamp, hooks, runOptions);
  if (!request.run) {
    ErrorBoxDisplay->localPosition = {0, 0, 0};
    ErrorText->text = request.errorMessage;
    return;
  }
  // With the best chart chosen the request built the chart of the run's rules: show it.
  if (settings.BasicStrategyType) {
    setBSButtons();
    showBestChartLine();
  }
  setPressable(backButton, false);
  showBasicSettings(false);
  LoadingSimDisplay->localPosition = {0, 0, 0};
  setPressable(runSimButton, false);
  setPressable(clearResultsButton, false);
  run_ = std::move(request.run);
  ++runsStarted_;
  runInProgress_ = true;
  (void)WaitForThread();
}

engine::Routine SimulationController::WaitForThread() {
  // A run is replaced only after its results were shown; the routine that waited for it then ends.
  const int waitingFor = runsStarted_;
  while (waitingFor == runsStarted_ && run_->isAlive()) co_await engine::seconds(0.5);
  // The loop also ends when a newer run has taken over. Joining then would block on a run this
  // routine was not waiting for.
  if (waitingFor != runsStarted_) co_return;
  run_->join();
  // A run that ended without results could not start its threads: give the settings back.
  if (runInProgress_ && !run_->shouldDisplayStats()) {
    engine::log::error("The simulation could not start its threads");
    runInProgress_ = false;
    progress = 0;
    // Parking sets the world position, as `kParked` is in world units, while showing the panel
    // sets its local position to zero.
    LoadingSimDisplay->setPosition(kParked);
    setPressable(backButton, true);
    setPressable(runSimButton, true);
    showBasicSettings(true);
  }
}

// Needs a run in `run_`. Rules and ramp come from the run's own copies, so edits made on the
// screen since the start do not alter what the results say.
void SimulationController::displayStats() {
  showingResults = true;
  const SimResultsText texts = SimResultsText::displayStats(run_->results(), run_->settings(), run_->ramp());
  dealerShowingOccText->text = texts.dealerShowingOccText;
  dealerShowingBustText->text = texts.dealerShowingBustText;
  dealerShowingPWinText->text = texts.dealerShowingPWinText;
  resultsDisplay->localPosition = {0, 0, 0};
  BasicResultsText->text = texts.BasicResultsText;
  HandResultsText->text = texts.HandResultsText;
  BetResultsText->text = texts.BetResultsText;
  ShoeResultsText->text = texts.ShoeResultsText;
  TCResultsFreq1Text->text = texts.TCResultsFreq1Text;
  TCResultsEV1Text->text = texts.TCResultsEV1Text;
  SimRulesText->text = texts.SimRulesText;
  shareResultsString = texts.shareResultsString;
  showResultsPage(0);
  // Sharing is enabled last, once `shareResultsString` holds this run's report.
  setPressable(shareButton, true);
}

// On a platform without a shell the press does nothing.
void SimulationController::sharePress() {
  if (auto& shell = engine::platform().shell)
    shell->share(kShareSubject, shareResultsString, kShareChooserTitle);
}

void SimulationController::resultsPagePress(int page) {
  SoundController::soundController->PlayClip("switch");
  showResultsPage(page);
}

// Exactly one page is active for a valid number, and none for a number out of range.
// `resultsPageButtons` must be at least as long as `resultsPages`, since both are read with the
// same index.
void SimulationController::showResultsPage(int page) {
  for (std::size_t i = 0; i < resultsPages.size(); ++i) {
    const bool shown = static_cast<int>(i) == page;
    buttonSwitch(resultsPageButtons[i], shown);
    resultsPages[i]->setActive(shown);
  }
}
