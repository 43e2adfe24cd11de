/*
 * Steps through a list of guide pages, one slide at a time, and turns finger swipes into calls of
 * the caller's own next and previous functions. The current page number decides which page buttons
 * can be pressed, so findPageButtons belongs before the first turn.
 */
#include "core/GuidePaging.h"

#include "core/ButtonSwitch.h"
#include "core/PageTransition.h"
#include "core/SoundController.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace {
constexpr float kSwipePixels = 80;
}

void GuidePaging::findPageButtons() {
  previousPageButton_ = engine::require<engine::Button>("PreviousPageButton");
  nextPageButton_ = engine::require<engine::Button>("NextPageButton");
}

void GuidePaging::showPageButtons() {
  setPressable(previousPageButton_, currPage > 0);
  setPressable(nextPageButton_, currPage + 1 < static_cast<int>(guideList.size()));
}

void GuidePaging::stopPageSlide() {
  if (!pageSlide_.running()) return;
  pageSlide_.stop();
  // turnPage refuses to turn while this is set, so a slide cut short must not leave it on.
  pageTransitioning = false;
}

bool GuidePaging::turnPage(engine::Component& owner, int step) {
  if (pageTransitioning) return false;
  const int next = currPage + step;
  // Past either end nothing moves, yet the result is true: false means only that a slide is still
  // running.
  if (next < 0 || next >= static_cast<int>(guideList.size())) return true;
  SoundController::soundController->PlayClip("pageturn");
  pageTransitioning = true;
  pageSlide_ = pageTransition(owner, pageTransitioning, guideList[static_cast<std::size_t>(currPage)],
                              guideList[static_cast<std::size_t>(next)], step > 0);
  // Set before showPageButtons, which reads it.
  currPage = next;
  showPageButtons();
  return true;
}

void GuidePaging::swipePages(const std::function<void()>& next, const std::function<void()>& previous) {
  for (const engine::Touch& touch : engine::input().touches()) {
    if (touch.phase == engine::TouchPhase::Began) {
      // Resetting both makes a plain tap measure 0, not the last swipe.
      fingerStart = fingerEnd = touch.position;
    } else if (touch.phase == engine::TouchPhase::Moved) {
      fingerEnd = touch.position;
    } else if (touch.phase == engine::TouchPhase::Ended) {
      // Leftward is positive: 300 to 200 gives 100, over 80, so next; exactly 80 does nothing.
      const float d = fingerStart.x - fingerEnd.x;
      if (d > kSwipePixels)
        next();
      else if (d < -kSwipePixels)
        previous();
    }
  }
}
