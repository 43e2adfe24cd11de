// The guides: each button opens its guide on its first page, pages turn by the buttons and by a
// sideways swipe of more than 80 pixels, a turn during a page slide is dropped, and a page button
// that has no page to turn to cannot be pressed and is dimmed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "training/TrainingMenuFixture.h"

namespace {

// Opens guides from the training menu, turns their pages by button, handler call and simulated
// swipe, and checks page positions, counter, button states and sounds. Opening a guide fills
// guideList with its pages, the first in place and the rest waiting to the right. A turn changes
// currPage and the counter at once, while the pages slide over later fixed steps with
// pageTransitioning set. Since turns are dropped until that flag falls, tests that turn several
// times call finishSlide between turns.
class TrainingMenuGuidesTest : public testing_support::TrainingMenuFixture {
 protected:
  /// Opens the How to Count guide from the counting menu.
  void openCountingGuide() {
    openTrainingMenu("cardcounting");
    steps({"click CountingGuidePress"});
    audio->played.clear();
  }
  /// A finger down at x, moved to x + dx in the next frame and lifted at `liftX` in the one after.
  void swipe(float x, float dx, float liftX) {
    // Each call runs one frame, so a swipe always takes three; the slide test counts them. The
    // height stays at 700, which makes the move purely sideways.
    run->frameWith([&](engine::Input& in) { in.pointerDown({x, 700}); });
    run->frameWith([&](engine::Input& in) { in.pointerMove({x + dx, 700}); });
    run->frameWith([&](engine::Input& in) { in.pointerUp({liftX, 700}); });
  }
  [[nodiscard]] std::string counter() const { return menu().GuidePages->text; }
  /// Whether Previous and Next can be pressed; one that cannot is drawn dimmed.
  static void expectPageButtons(bool previous, bool next) {
    for (const auto& [name, pressable] :
         {std::pair{"PreviousPageButton", previous}, {"NextPageButton", next}}) {
      const auto button = engine::require<engine::Button>(name);
      EXPECT_EQ(button->interactable, pressable) << name;
      // The tint is checked beside the flag, so that a button that cannot be pressed also looks
      // that way.
      EXPECT_EQ(button->stateTint(), pressable ? engine::kWhite : engine::Button::kDimmed) << name;
    }
  }
  // Takes the page number as the player reads it, from 1, while currPage counts from 0.
  [[nodiscard]] static std::string pageText(int page, int pages) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
  }
};

TEST_F(TrainingMenuGuidesTest, EachGuideButtonOpensItsOwnGuideOnItsFirstPage) {
  struct Case {
    const char* handler;
    const char* page;
    const char* key;
    const char* title;
    // A pointer to a member and not a reference, because each case loads the scene again and must
    // look the group up in the new controller.
    engine::Ref<engine::Object> TrainingMenuController::*texts;
  };
  using M = TrainingMenuController;
  const std::vector<Case> cases{
      {"CountingGuidePress", "cardcounting", "howtocountguide", "Guide: How to Count", &M::HowToCountTexts},
      {"FindingATableGuidePress", "cardcounting", "findingatableguide", "Guide: Finding a Table",
       &M::FindingaTableTexts},
      {"IndexGuidePress", "cardcounting", "indexesguide", "Guide: Indexes", &M::IndexesTexts},
      {"CamouflageGuidePress", "cardcounting", "camouflageguide", "Guide: Camouflage", &M::CamouflageTexts},
      {"CCStatisticsGuidePress", "cardcounting", "ccstatisticsguide", "Guide: CC Statistics",
       &M::CCStatisticsTexts},
      {"HowToPlayGuidePress", "basicstrategy", "howtoplayguide", "Guide: How to Play", &M::HowtoPlayTexts},
      {"BasicStrategyGuidePress", "basicstrategy", "basicstrategyguide", "Guide: Basic Strategy",
       &M::BasicStrategyTexts},
      {"SideBetsGuidePress", "basicstrategy", "sidebetsguide", "Guide: Side Bets", &M::SideBetsTexts},
      {"RuleVariationsGuidePress", "basicstrategy", "rulevariationsguide", "Guide: Rule Variations",
       &M::RuleVariationsTexts},
      {"BSStatisticsGuidePress", "basicstrategy", "bsstatisticsguide", "Guide: BS Statistics",
       &M::BSStatisticsTexts},
  };
  // Holds one group more than the cases: IndexChartsTexts, which no button opens and which must
  // therefore stay hidden in each case.
  const std::vector<engine::Ref<engine::Object> M::*> allTexts{
      &M::HowToCountTexts,   &M::FindingaTableTexts,  &M::IndexesTexts,     &M::CamouflageTexts,
      &M::CCStatisticsTexts, &M::IndexChartsTexts,    &M::HowtoPlayTexts,   &M::BasicStrategyTexts,
      &M::SideBetsTexts,     &M::RuleVariationsTexts, &M::BSStatisticsTexts};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    openTrainingMenu(c.page);
    steps({std::string("click ") + c.handler});
    const M& m = menu();
    const engine::Object& group = *(m.*c.texts);
    // The page count comes from the scene's text group, so adding a page to a guide needs no
    // change here.
    const auto pages = static_cast<int>(group.children().size());
    EXPECT_GE(pages, 2);
    EXPECT_EQ(m.menu, c.key);
    EXPECT_TRUE(m.displayingGuide);
    EXPECT_EQ(m.GuideName->text, c.title);
    EXPECT_EQ(counter(), pageText(1, pages));
    EXPECT_TRUE(placed(m.GuideLayout));
    // Exactly the opened guide's group may be on screen; the name tells which group broke this.
    for (auto texts : allTexts) EXPECT_EQ(placed(m.*texts), texts == c.texts) << (m.*texts)->name();
    // An ASSERT, because the loop below indexes guideList up to this count.
    ASSERT_EQ(static_cast<int>(m.guideList.size()), pages);
    for (int i = 0; i < pages; ++i)
      EXPECT_EQ(m.guideList[static_cast<std::size_t>(i)]->localPosition,
                (engine::Vec3{i == 0 ? 0.0f : 1100.0f, 0, 0}));
    // The menu page from which the guide was opened must have made way for it.
    EXPECT_FALSE(
        placed(std::string(c.page) == "cardcounting" ? m.CardCountingDisplay : m.BasicStrategyDisplay));
    EXPECT_EQ(audio->played, Strings{"switch"});
  }
}

TEST_F(TrainingMenuGuidesTest, PagesTurnToTheLastAndBackAndTheButtonsAtTheEndsCannotBePressed) {
  openCountingGuide();
  const int pages = static_cast<int>(menu().guideList.size());
  expectPageButtons(false, true);
  // The counter and buttons are checked before the slide ends, as they change with the press. With
  // three pages, page 2 expects both buttons pressable and page 3 only Previous.
  for (int page = 2; page <= pages; ++page) {
    steps({"click NextPagePress"});
    EXPECT_EQ(counter(), pageText(page, pages));
    expectPageButtons(true, page < pages);
    // Without this wait the next click would fall into the running slide and turn nothing.
    finishSlide();
  }
  // Uses step and not steps, since the click is meant to fail.
  EXPECT_FALSE(step("click NextPagePress")) << "Next on the last page cannot be pressed";
  // A swipe still reaches the handler: it turns nothing and sets the counter again.
  menu().GuidePages->text = "";
  // Called directly, past the button that cannot be pressed. The counter was blanked first, so
  // finding its text again proves that the handler wrote it.
  menu().NextPagePress();
  EXPECT_EQ(counter(), pageText(pages, pages));
  EXPECT_EQ(menu().currPage, pages - 1);
  EXPECT_FALSE(menu().pageTransitioning) << "no slide past the last page";
  for (int page = pages - 1; page >= 1; --page) {
    steps({"click PreviousPagePress"});
    EXPECT_EQ(counter(), pageText(page, pages));
    expectPageButtons(page > 1, true);
    finishSlide();
  }
  EXPECT_FALSE(step("click PreviousPagePress")) << "Previous on the first page cannot be pressed";
  menu().GuidePages->text = "";
  menu().PreviousPagePress();
  EXPECT_EQ(counter(), pageText(1, pages));
  // Each way takes pages - 1 turns, so three pages give four sounds; the calls at the two ends add
  // none.
  EXPECT_EQ(audio->played, Strings(static_cast<std::size_t>(2 * (pages - 1)), "pageturn"));
}

TEST_F(TrainingMenuGuidesTest, ATurnSlidesThePagesAndATurnDuringTheSlideIsDropped) {
  openCountingGuide();
  TrainingMenuController& m = menu();
  m.NextPagePress();
  EXPECT_TRUE(m.pageTransitioning);
  // The waiting page starts at 1100 and has moved 60 before any frame has run.
  EXPECT_EQ(m.guideList[1]->localPosition.x, 1040.0f) << "the first move comes at once";
  // Next, Previous and a leftward swipe are all tried during the slide. Had one counted, currPage,
  // the counter or the sound list would differ.
  m.NextPagePress();
  m.PreviousPagePress();
  swipe(1800, -200, 1600);
  EXPECT_EQ(m.currPage, 1);
  EXPECT_EQ(counter(), pageText(2, static_cast<int>(m.guideList.size())));
  EXPECT_EQ(audio->played, Strings{"pageturn"});
  // The slide's 27 moves: the first at the turn and one each fixed step, 3 of which the swipe took.
  run->frames(23);
  // One move at the turn, 3 in the swipe and 23 here make all 27, yet the flag is still set; it
  // falls in the step after the last move.
  EXPECT_TRUE(m.pageTransitioning);
  run->frame();
  EXPECT_FALSE(m.pageTransitioning);
  EXPECT_EQ(m.guideList[1]->localPosition.x, 0.0f);
  // The page that was left stops at -1105, a little farther out than the 1100 at which pages wait
  // on the other side.
  EXPECT_EQ(m.guideList[0]->localPosition.x, -1105.0f);
}

TEST_F(TrainingMenuGuidesTest, ASwipeTurnsOnlyWhenTheFingerMovedMoreThan80Pixels) {
  struct Case {
    float dx;
    int pageAfter;  // starting from the second page
  };
  // Exactly 80 either way turns nothing. At 81 a leftward move goes to the next page and a
  // rightward one to the previous.
  for (const Case& c : {Case{-80, 1}, Case{-81, 2}, Case{80, 1}, Case{81, 0}, Case{0, 1}}) {
    SCOPED_TRACE(c.dx);
    openCountingGuide();
    // Starting on the second page leaves a page to turn to on both sides.
    menu().NextPagePress();
    finishSlide();
    audio->played.clear();
    // Only the last move counts: the position where the finger lifts is not used.
    swipe(1300, c.dx, 1300);
    EXPECT_EQ(menu().currPage, c.pageAfter);
    // A swipe that turns nothing makes no sound either.
    EXPECT_EQ(audio->played.size(), c.pageAfter == 1 ? 0u : 1u);
  }
}

TEST_F(TrainingMenuGuidesTest, AGuideOpensAgainOnItsFirstPage) {
  openCountingGuide();
  for (int i = 0; i < 2; ++i) {
    menu().NextPagePress();
    finishSlide();
  }
  // The scene is not loaded again, so the same controller has to put its pages back.
  steps({"press BackButton", "click CountingGuidePress"});
  const TrainingMenuController& m = menu();
  EXPECT_EQ(m.currPage, 0);
  EXPECT_EQ(counter(), pageText(1, static_cast<int>(m.guideList.size())));
  expectPageButtons(false, true);
  EXPECT_EQ(m.guideList[0]->localPosition.x, 0.0f);
  // The pages already turned past must return from the left to the waiting place on the right.
  for (std::size_t i = 1; i < m.guideList.size(); ++i) EXPECT_EQ(m.guideList[i]->localPosition.x, 1100.0f);
}

TEST_F(TrainingMenuGuidesTest, BackDuringASlideHidesTheGuideAndTheSlideEndsOutOfSight) {
  openCountingGuide();
  menu().NextPagePress();
  // Back moves the panel away but does not stop the slide, so the flag is still set afterwards.
  steps({"press BackButton"});
  EXPECT_TRUE(hiddenAt(menu().GuideLayout, kMenuHidden));
  EXPECT_TRUE(menu().pageTransitioning);
  // 30 steps are more than the slide needs, so it has surely ended.
  run->frames(30);
  EXPECT_FALSE(menu().pageTransitioning);
  EXPECT_EQ(menu().guideList[1]->localPosition.x, 0.0f);
}

TEST_F(TrainingMenuGuidesTest, OpeningAgainDuringTheSlideStopsItSoTheFirstPageStays) {
  openCountingGuide();
  menu().NextPagePress();
  // Unlike Back alone, opening a guide ends the running slide and lays its pages out afresh.
  steps({"press BackButton", "click CountingGuidePress"});
  const TrainingMenuController& m = menu();
  EXPECT_FALSE(m.pageTransitioning);
  // Gives a slide that was still running the time to push the first page away, which would show in
  // the positions below.
  run->frames(30);
  EXPECT_EQ(m.guideList[0]->localPosition.x, 0.0f);
  EXPECT_EQ(m.guideList[1]->localPosition.x, 1100.0f);
  EXPECT_EQ(counter(), pageText(1, static_cast<int>(m.guideList.size())));
}

TEST_F(TrainingMenuGuidesTest, AOnePageGuideHasNowhereToTurn) {
  openTrainingMenu("cardcounting");
  TrainingMenuController& m = menu();
  m.menu = "indexchartsguide";  // the kept row of one page that no button opens
  // showGuideLayout picks the guide by the menu key set above.
  m.showGuideLayout(true);
  EXPECT_EQ(m.GuideName->text, "Guide: Index Charts");
  EXPECT_EQ(counter(), "Page 1 of 1");
  expectPageButtons(false, false);
  // Blanked before each call, so each handler has to write the counter itself.
  m.GuidePages->text = "";
  m.NextPagePress();
  EXPECT_EQ(counter(), "Page 1 of 1");
  m.GuidePages->text = "";
  m.PreviousPagePress();
  EXPECT_EQ(counter(), "Page 1 of 1");
  EXPECT_TRUE(audio->played.empty());
  EXPECT_FALSE(m.pageTransitioning);
}

TEST_F(TrainingMenuGuidesTest, AnUnknownKeyShowsAnEmptyPanelAndKeepsTheOldTexts) {
  openCountingGuide();
  TrainingMenuController& m = menu();
  // A key that matches no guide, set while the How to Count guide is open.
  m.menu = "noguide";
  m.GuideName->text = "old title";
  m.GuidePages->text = "old counter";
  // Cleared by hand to show that opening the panel sets the flag even for an unknown key.
  m.displayingGuide = false;
  m.showGuideLayout(true);
  EXPECT_TRUE(placed(m.GuideLayout));
  // The guide shown before is still put away, which leaves the panel without text.
  EXPECT_TRUE(hiddenAt(m.HowToCountTexts, kMenuHidden));
  EXPECT_EQ(m.GuideName->text, "old title");
  EXPECT_EQ(m.GuidePages->text, "old counter");
  EXPECT_TRUE(m.displayingGuide);
  EXPECT_EQ(m.currPage, 0);
}

TEST_F(TrainingMenuGuidesTest, HidingThePanelLeavesTheGuideFlagAlone) {
  openCountingGuide();
  // Only the panel is moved; the controller still counts as displaying a guide.
  menu().showGuideLayout(false);
  EXPECT_TRUE(hiddenAt(menu().GuideLayout, kMenuHidden));
  EXPECT_TRUE(menu().displayingGuide);
}
}  // namespace
