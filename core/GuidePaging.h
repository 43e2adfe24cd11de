#pragma once
// The paging of a guide, shared by the training menu's guides and the simulator's guide: its
// pages in order, the page on screen, the slide that turns them (no turn starts while one runs),
// the sideways swipe, and the Previous and Next buttons, which can be pressed only where they
// can turn a page (at the first page Previous, at the last Next is dimmed). A controller that
// shows a guide derives from it, so the fields keep their own names on the controller.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"

class GuidePaging {
 public:
  /// The open guide's pages, in order.
  std::vector<engine::Ref<engine::Object>> guideList;
  /// The page on screen, an index into `guideList`.
  int currPage = 0;
  /// A page slide is running; no page turn starts while it is true.
  bool pageTransitioning = false;
  /// Where the last touch began and where it last moved, in screen pixels.
  engine::Vec2 fingerStart, fingerEnd;

 protected:
  /// Finds the guide's page buttons, "PreviousPageButton" and "NextPageButton" in every guide.
  void findPageButtons();
  /// Makes each page button pressable only while there is a page on its side of the one on
  /// screen; call it when a guide opens (turns call it themselves).
  void showPageButtons();
  /// Ends a slide left running when the guide closed, which would carry on over the first page.
  void stopPageSlide();
  /// Turns `step` pages (1 forward, -1 back) with the slide and the page sound where there is such
  /// a page; the slide belongs to `owner`. False when a slide runs: the press is dropped whole.
  bool turnPage(engine::Component& owner, int step);
  /// Reads this frame's touches: a finger that moved more than 80 pixels left calls `next`, more
  /// than 80 right `previous`. Only the last move counts, not where the finger lifts.
  void swipePages(const std::function<void()>& next, const std::function<void()>& previous);

 private:
  engine::Routine pageSlide_;
  engine::Ref<engine::Button> previousPageButton_, nextPageButton_;
};
