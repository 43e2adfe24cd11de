/*
 * Uses the labels of numbered scene buttons as the selection from which a list of study cards is
 * built. The label text is itself the state: presses switch it between "Show" and "Hide", and the
 * OK press closes the options and reads the labels back. A button's number is also its row in the
 * card table, so scene numbering and table order must agree. Collecting appends without clearing,
 * so flashCards has to be emptied before the options are confirmed again.
 */
#include "training/IndexFlashCardController.h"

#include <array>

#include "core/SoundController.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace {
struct CardText {
  const char* hand;
  const char* threshold;
  const char* advice;
};

// Row order is the link to the scene: IndexButton3 collects row 3, "T-T vs 5", so moving or
// inserting a row means renumbering the buttons.
constexpr std::array<CardText, 11> kCards{{
    {"Insurance", "+3", "True Count of +3 or higher Take insurance."},
    {"16 vs T", "0", "True Count of 0 or higher Stand."},
    {"15 vs T", "+4", "True Count of +4 or higher Stand."},
    {"T-T vs 5", "+5", "True Count of +5 or higher Split."},
    {"T-T vs 6", "+4", "True Count of +4 or higher Split."},
    {"10 vs T", "+4", "True Count of +4 or higher Double."},
    {"12 vs 3", "+2", "True Count of +2 or higher Stand."},
    {"12 vs 2", "+3", "True Count of +3 or higher Stand."},
    {"11 vs A", "+1",
     "True Count of +1 or higher Double. (When dealer Hits on Soft 17 you should always Double)."},
    {"9 vs 2", "+1", "True Count of +1 or higher Double."},
    {"10 vs A", "+4", "True Count of +4 or higher Double."},
}};

// Gives null both for a reference without a button and for a button with no text below it, so
// callers test a single pointer.
engine::Text* labelOf(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.get();
  return b ? b->object().getInChildren<engine::Text>() : nullptr;
}

void toggle(const engine::Ref<engine::Button>& button) {
  if (engine::Text* label = labelOf(button)) label->text = label->text == "Show" ? "Hide" : "Show";
}

// The buttons named prefix0, prefix1, ... as far as the scene numbers them.
std::vector<engine::Ref<engine::Button>> numberedButtons(const std::string& prefix) {
  std::vector<engine::Ref<engine::Button>> buttons;
  // Numbering ends at the first gap: with prefix0, prefix1 and prefix3 in the scene, two buttons
  // are found.
  for (int i = 0;; ++i) {
    engine::Object* o = engine::world().findAny(prefix + std::to_string(i));
    if (!o) break;
    // An object without a button still takes its slot, so the buttons after it keep their card
    // numbers.
    buttons.push_back(o->getRef<engine::Button>());
    if (!o->get<engine::Button>()) engine::reportMissing("'" + o->name() + "' has no button");
  }
  return buttons;
}
}  // namespace

void IndexFlashCardController::publishHandlers(engine::HandlerTable& t) {
  t.add("indexButtonPress", std::function<void(int)>([this](int n) { indexButtonPress(n); }));
  t.add("surrIndexButtonPress", std::function<void(int)>([this](int n) { surrIndexButtonPress(n); }));
  t.add("showHideAllPress", std::function<void(int)>([this](int n) { showHideAllPress(n); }));
  t.add("optionsOkayPress", [this] { optionsOkayPress(); });
}

void IndexFlashCardController::awake() {
  optionsMenu = engine::require("optionsMenu");
  indexButtons = numberedButtons("IndexButton");
  if (indexButtons.empty()) engine::reportMissing("'IndexButton0'");
  surrIndexButtons = numberedButtons("SurrIndexButton");
  FlashCardText = engine::require<engine::Text>("FlashCardText");
  FlashCardFrontBackText = engine::require<engine::Text>("FlashCardFrontBackText");
  FlashCardDescriptionText = engine::require<engine::Text>("FlashCardDescriptionText");
  TotalShowingText = engine::require<engine::Text>("TotalShowingText");
  NotLearnedText = engine::require<engine::Text>("NotLearnedText");
  LearnedText = engine::require<engine::Text>("LearnedText");
}

void IndexFlashCardController::start() { flashCards = {}; }

void IndexFlashCardController::indexButtonPress(int num) {
  SoundController::soundController->PlayClip("switch");
  // at() throws for a number outside the list, including a negative one, which the cast turns into
  // a huge index.
  toggle(indexButtons.at(static_cast<std::size_t>(num)));
}

void IndexFlashCardController::surrIndexButtonPress(int num) {
  SoundController::soundController->PlayClip("switch");
  toggle(surrIndexButtons.at(static_cast<std::size_t>(num)));
}

// Works on the index buttons alone; the surrender labels stay as they are.
void IndexFlashCardController::showHideAllPress(int num) {
  SoundController::soundController->PlayClip("switch");
  for (const auto& button : indexButtons)
    if (engine::Text* label = labelOf(button)) label->text = num != 0 ? "Hide" : "Show";
}

void IndexFlashCardController::optionsOkayPress() {
  SoundController::soundController->PlayClip("button");
  optionsMenu->setActive(false);
  loadCards();
}

void IndexFlashCardController::loadCards() {
  // A button numbered past the table's end, such as 11, adds an empty card that still counts in
  // the collection's size.
  for (std::size_t i = 0; i < indexButtons.size(); ++i) {
    const engine::Text* label = labelOf(indexButtons[i]);
    if (label && label->text == "Show") flashCards.push_back(getFlashCardStrings(false, static_cast<int>(i)));
  }
}

IndexFlashCardController::Card IndexFlashCardController::getFlashCardStrings(bool surrender, int i) {
  if (surrender || i < 0 || i >= static_cast<int>(kCards.size())) return {};
  const CardText& c = kCards[static_cast<std::size_t>(i)];
  return {c.hand, c.threshold, c.advice};
}
