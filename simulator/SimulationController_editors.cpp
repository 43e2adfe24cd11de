// The strategy-chart editor (cells, presets, best or custom) and the betting-ramp editor (steps,
// presets). Both write the screen's own chart and ramp, which a run copies when it starts.

#include <string>

#include "core/ButtonSwitch.h"
#include "core/SoundController.h"
#include "engine/ui/Text.h"
#include "simulator/SimChartCells.h"
#include "simulator/SimulationController.h"
#include "simulator/engine/SimulationRequest.h"

namespace {
// Each handler in this file that answers a press plays this first, so a press that then changes
// nothing still clicks.
void playSwitch() { SoundController::soundController->PlayClip("switch"); }
}  // namespace

// Position in each button list is the cell index in the chart of that kind, so the lists must stay
// in chart order. An empty slot is skipped without shifting the ones after it.
void SimulationController::setBSButtons() {
  const std::pair<const std::vector<Ref<Button>>*, ChartKind> charts[] = {
      {&hardButtons, ChartKind::Hard}, {&softButtons, ChartKind::Soft}, {&pairButtons, ChartKind::Pair}};
  for (const auto& [buttons, kind] : charts) {
    for (std::size_t i = 0; i < buttons->size(); ++i) {
      if (Button* cell = (*buttons)[i].get())
        showCellLabel(*cell, SimStrategyChart::labelOf(strategyChart.cell(kind, static_cast<int>(i))));
    }
  }
}

void SimulationController::BSButtonPress(const std::string& type) {
  playSwitch();
  const char letter = type.empty() ? '\0' : type[0];
  const std::vector<Ref<Button>>* buttons = letter == 'H'   ? &hardButtons
                                            : letter == 'S' ? &softButtons
                                            : letter == 'P' ? &pairButtons
                                                            : nullptr;
  if (!buttons) return;
  // The cycle follows the label on the button; the chart learns the new code.
  Button* cell = nullptr;
  for (const auto& b : *buttons)
    if (b && b->object().name() == type) cell = b.get();
  if (!cell) return;
  if (const auto label = strategyChart.BSButtonPress(type, cellLabel(*cell))) showCellLabel(*cell, *label);
  showBestChartLine();
}

void SimulationController::BSPresetPress(int num) {
  playSwitch();
  if (auto chart = SimStrategyChart::preset(num)) {
    strategyChart = *chart;
    setBSButtons();
    showBestChartLine();
  }
}

void SimulationController::BSTypePress(int num) {
  playSwitch();
  buttonSwitch(UseBestStrategyButton, num == 0);
  buttonSwitch(CustomStrategyButton, num != 0);
  settings.BasicStrategyType = num == 0;
  showBestChartLine();
}

void SimulationController::showBestChartLine() {
  // Decks that are no number start no run, so nothing would be replaced.
  const auto decks = parseTypedInt(DecksToUseInput->text());
  BestChartLine->setActive(settings.BasicStrategyType && decks &&
                           strategyChart != bestChart(settings, *decks));
}

// `betRampButtons` is indexed unchecked and must hold at least `kSteps` slots. A slot may be
// empty, and a button without a text child is passed over.
void SimulationController::setBetRampButtons() {
  for (int step = 0; step < BettingRamp::kSteps; ++step) {
    const Ref<Button>& button = betRampButtons[static_cast<std::size_t>(step)];
    if (auto* label = button ? button->object().getInChildren<engine::Text>() : nullptr)
      label->text = std::to_string(betRamp.stepLabel(step));
  }
}

void SimulationController::BettingRampButtonPress(int num) {
  playSwitch();
  // The range check has to come before the list is indexed with `num`.
  if (num < 0 || num >= BettingRamp::kSteps) return;
  const Ref<Button>& button = betRampButtons[static_cast<std::size_t>(num)];
  auto* label = button ? button->object().getInChildren<engine::Text>() : nullptr;
  if (!label) return;
  // The label drives the step, not the list.
  if (const auto value = betRamp.BettingRampButtonPress(num, label->text))
    label->text = std::to_string(*value);
}

void SimulationController::BetRampPresetPress(int num) {
  playSwitch();
  // Unlike the chart presets, any number yields a ramp here, so the steps are rewritten on each
  // press.
  betRamp = BettingRamp::preset(num);
  setBetRampButtons();
}
