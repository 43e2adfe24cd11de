// The simulator's guide: opening it on its first page, turning pages by button and by swipe with
// the shared page slide, and the page counter.

#include "core/PageTransition.h"
#include "core/SoundController.h"
#include "engine/Input.h"
#include "simulator/SimulationController.h"
#include "simulator/SimulatorScreen.h"

void SimulationController::GuideButtonPress() {
  SoundController::soundController->PlayClip("button");
  showBasicSettings(false);
  // A slide left running when the guide closed would carry on over the first page.
  if (pageSlide_.running()) {
    pageSlide_.stop();
    pageTransitioning = false;
  }
  GuideDisplay->localPosition = {0, 0, 0};
  GuideDisplay->setActive(true);
  for (const auto& page : guideList) page->localPosition = {1100, 0, 0};
  if (!guideList.empty()) guideList.front()->localPosition = {0, 0, 0};
  currPage = 0;
  showGuidePageCount();
  showingGuide = true;
}

void SimulationController::NextPagePress() { turnPage(true); }

void SimulationController::PreviousPagePress() { turnPage(false); }

void SimulationController::turnPage(bool forward) {
  if (pageTransitioning) return;
  const int next = currPage + (forward ? 1 : -1);
  if (next >= 0 && next < static_cast<int>(guideList.size())) {
    SoundController::soundController->PlayClip("pageturn");
    pageTransitioning = true;
    pageSlide_ = pageTransition(*this, pageTransitioning, guideList[static_cast<std::size_t>(currPage)],
                                guideList[static_cast<std::size_t>(next)], forward);
    currPage = next;
  }
  showGuidePageCount();
}

void SimulationController::showGuidePageCount() {
  GuidePages->text = pageCountText(currPage + 1, static_cast<int>(guideList.size()));
}

void SimulationController::handleGuideSwipes() {
  for (const engine::Touch& touch : engine::input().touches()) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        fingerStart = fingerEnd = touch.position;
        break;
      case engine::TouchPhase::Moved:
        fingerEnd = touch.position;
        break;
      case engine::TouchPhase::Ended: {
        const float dx = fingerStart.x - fingerEnd.x;
        if (dx > 80)
          NextPagePress();
        else if (dx < -80)
          PreviousPagePress();
        break;
      }
      default:
        break;
    }
  }
}
