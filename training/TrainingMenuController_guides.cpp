// The training menu's guides: one shared panel with a title and a page counter, the pages of the
// open guide turned by the page buttons or a sideways swipe, each turn sliding the new page in.

#include <string>

#include "core/SoundController.h"
#include "engine/Scene.h"
#include "training/TrainingMenuController.h"
#include "training/TrainingMenuPlaces.h"

namespace {
using Pages = std::vector<engine::Ref<engine::Object>>;

// One guide's entry: the key that openGuide stores in menu, the title shown on the panel, the
// scene name of the object whose children are the pages, and pointers to the controller members
// that hold that object and its pages. Through the member pointers one loop serves every guide, so
// a new guide needs a row here and its two members.
struct GuideRow {
  const char* key;
  const char* title;
  const char* textsName;
  engine::Ref<engine::Object> TrainingMenuController::*texts;
  Pages TrainingMenuController::*pages;
};

// The Index Charts row has no button of its own: the counting menu's index-charts button opens
// the index-chart display instead. Its pages are kept for a control that may show them.
constexpr GuideRow kGuides[] = {
    {"howtocountguide", "Guide: How to Count", "HowToCountTexts", &TrainingMenuController::HowToCountTexts,
     &TrainingMenuController::HowtoCount},
    {"findingatableguide", "Guide: Finding a Table", "FindingaTableTexts",
     &TrainingMenuController::FindingaTableTexts, &TrainingMenuController::FindingaTable},
    {"indexesguide", "Guide: Indexes", "IndexesTexts", &TrainingMenuController::IndexesTexts,
     &TrainingMenuController::Indexes},
    {"camouflageguide", "Guide: Camouflage", "CamouflageTexts", &TrainingMenuController::CamouflageTexts,
     &TrainingMenuController::Camouflage},
    {"ccstatisticsguide", "Guide: CC Statistics", "CCStatisticsTexts",
     &TrainingMenuController::CCStatisticsTexts, &TrainingMenuController::CCStatistics},
    {"indexchartsguide", "Guide: Index Charts", "IndexChartsTexts", &TrainingMenuController::IndexChartsTexts,
     &TrainingMenuController::IndexCharts},
    {"howtoplayguide", "Guide: How to Play", "HowtoPlayTexts", &TrainingMenuController::HowtoPlayTexts,
     &TrainingMenuController::HowtoPlay},
    {"basicstrategyguide", "Guide: Basic Strategy", "BasicStrategyTexts",
     &TrainingMenuController::BasicStrategyTexts, &TrainingMenuController::BasicStrategy},
    {"sidebetsguide", "Guide: Side Bets", "SideBetsTexts", &TrainingMenuController::SideBetsTexts,
     &TrainingMenuController::SideBets},
    {"rulevariationsguide", "Guide: Rule Variations", "RuleVariationsTexts",
     &TrainingMenuController::RuleVariationsTexts, &TrainingMenuController::RuleVariations},
    {"bsstatisticsguide", "Guide: BS Statistics", "BSStatisticsTexts",
     &TrainingMenuController::BSStatisticsTexts, &TrainingMenuController::BSStatistics},
};

}  // namespace

// Fills the members that the rows of kGuides point at, so it must run before showGuideLayout,
// which uses the page groups and pages found here.
void TrainingMenuController::findGuideObjects() {
  GuideName = engine::require<engine::Text>("GuideName");
  GuidePages = engine::require<engine::Text>("GuidePages");
  findPageButtons();
  for (const GuideRow& row : kGuides) {
    this->*row.texts = engine::require(row.textsName);
    Pages& pages = this->*row.pages;
    // Clearing first keeps a repeated call from listing the same pages twice.
    pages.clear();
    // Pages are taken in child order, so the order of the children in the scene is the reading
    // order. A group that was not found adds none and is reported below like an empty one.
    if (engine::Object* group = (this->*row.texts).get())
      for (engine::Object* page : group->children()) pages.push_back(page->ref());
    if (pages.empty()) engine::reportMissing(std::string("the pages of ") + row.textsName);
  }
}

// Hiding only moves the panel away and leaves menu, currPage and guideList as they were. Showing
// depends on menu, which must already hold the key of the guide to open.
void TrainingMenuController::showGuideLayout(bool show) {
  if (!show) {
    GuideLayout->setPosition(training_places::kMenuHidden);
    return;
  }
  // Any slide still under way is ended before loadGuide sets the pages to their starting places.
  stopPageSlide();
  currPage = 0;
  GuideLayout->localPosition = training_places::kShown;
  // All groups go off screen first, because the guides share one panel and the group of the guide
  // opened before may still be on it.
  for (const GuideRow& row : kGuides) (this->*row.texts)->setPosition(training_places::kMenuHidden);
  for (const GuideRow& row : kGuides) {
    // A key that matches no row leaves every group hidden, and the title, counter and guideList
    // keep their earlier values.
    if (menu != row.key) continue;
    (this->*row.texts)->localPosition = training_places::kShown;
    loadGuide(this->*row.pages);
    // The count comes from guideList, so loadGuide has to run first; a guide of five pages opens
    // with "Page 1 of 5".
    GuidePages->text = "Page 1 of " + std::to_string(guideList.size());
    GuideName->text = row.title;
    break;
  }
  showPageButtons();
  displayingGuide = true;
}

// Makes the given pages the current guideList and lines them up for turning: each is put at x
// 1100, then the first is brought to the shown place, matching currPage 0.
void TrainingMenuController::loadGuide(const Pages& guidearray) {
  guideList.clear();
  for (const auto& page : guidearray) {
    page->localPosition = {1100, 0, 0};
    guideList.push_back(page);
  }
  // The check matters because front() on an empty vector is undefined.
  if (!guideList.empty()) guideList.front()->localPosition = training_places::kShown;
}

// The counter is rewritten only when turnPage returns true; the step is 1 forward and -1 back.
void TrainingMenuController::NextPagePress() {
  if (turnPage(*this, 1)) showPageCounter();
}

void TrainingMenuController::PreviousPagePress() {
  if (turnPage(*this, -1)) showPageCounter();
}

// currPage counts from zero, so with currPage 2 and five pages the text is "Page 3 of 5".
void TrainingMenuController::showPageCounter() {
  GuidePages->text = "Page " + std::to_string(currPage + 1) + " of " + std::to_string(guideList.size());
}

// The flag tells which menu the guide was opened from, and that menu is the one switched off once
// the panel is up.
void TrainingMenuController::openGuide(const char* key, bool countingMenu) {
  SoundController::soundController->PlayClip("switch");
  // Set before showGuideLayout, which picks the guide by comparing menu with the row keys.
  menu = key;
  showGuideLayout(true);
  if (countingMenu)
    showCardCounting(false);
  else
    showBasicStrategy(false);
}

// Each key passed by these handlers must match a key in kGuides exactly.
void TrainingMenuController::CountingGuidePress() { openGuide("howtocountguide", true); }
void TrainingMenuController::FindingATableGuidePress() { openGuide("findingatableguide", true); }
void TrainingMenuController::IndexGuidePress() { openGuide("indexesguide", true); }
void TrainingMenuController::CamouflageGuidePress() { openGuide("camouflageguide", true); }
void TrainingMenuController::CCStatisticsGuidePress() { openGuide("ccstatisticsguide", true); }
void TrainingMenuController::HowToPlayGuidePress() { openGuide("howtoplayguide", false); }
void TrainingMenuController::BasicStrategyGuidePress() { openGuide("basicstrategyguide", false); }
void TrainingMenuController::SideBetsGuidePress() { openGuide("sidebetsguide", false); }
void TrainingMenuController::RuleVariationsGuidePress() { openGuide("rulevariationsguide", false); }
void TrainingMenuController::BSStatisticsGuidePress() { openGuide("bsstatisticsguide", false); }
