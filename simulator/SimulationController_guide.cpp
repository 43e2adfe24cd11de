// The simulator's guide: opening it on its first page, turning pages by button and by swipe with
// the shared page slide, and the page counter.

#include "core/SoundController.h"
#include "simulator/SimulationController.h"
#include "simulator/SimulatorScreen.h"

void SimulationController::GuideButtonPress() {
  SoundController::soundController->PlayClip("button");
  showBasicSettings(false);
  stopPageSlide();
  GuideDisplay->localPosition = {0, 0, 0};
  GuideDisplay->setActive(true);
  for (const auto& page : guideList) page->localPosition = {1100, 0, 0};
  if (!guideList.empty()) guideList.front()->localPosition = {0, 0, 0};
  currPage = 0;
  showPageButtons();
  showGuidePageCount();
  showingGuide = true;
}

void SimulationController::NextPagePress() {
  if (turnPage(*this, 1)) showGuidePageCount();
}

void SimulationController::PreviousPagePress() {
  if (turnPage(*this, -1)) showGuidePageCount();
}

void SimulationController::showGuidePageCount() {
  GuidePages->text = pageCountText(currPage + 1, static_cast<int>(guideList.size()));
}
