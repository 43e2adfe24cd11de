#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/*
 * The index flash cards: eleven cards, each an index play (a hand against a dealer up-card, the
 * true count from which the player deviates, and the advice in words), with an options panel on
 * which the player shows or hides each card and then collects the shown ones. The thresholds are
 * those of a dealer who stands on soft 17.
 */
class IndexFlashCardController : public engine::Component {
 public:
  /// A card: hand, true-count threshold, advice.
  using Card = std::vector<std::string>;

  /// The collected cards, in the order of the buttons.
  std::vector<Card> flashCards;
  engine::Ref<engine::Object> optionsMenu;
  /// One button per card, in card order (scene objects "IndexButton0", "IndexButton1", ...); a
  /// button whose label reads "Show" puts its card into the collection.
  std::vector<engine::Ref<engine::Button>> indexButtons;
  /// Show/Hide buttons for surrender plays ("SurrIndexButton0", ...); no card is made from them.
  std::vector<engine::Ref<engine::Button>> surrIndexButtons;
  /// The card display's labels.
  engine::Ref<engine::Text> FlashCardText, FlashCardFrontBackText, FlashCardDescriptionText, TotalShowingText,
      NotLearnedText, LearnedText;

  /// Turns the card's label from "Show" to "Hide", or from anything else to "Show".
  void indexButtonPress(int num);
  void surrIndexButtonPress(int num);
  /// 0 labels every card "Show", any other number "Hide".
  void showHideAllPress(int num);
  /// Closes the options and collects the cards.
  void optionsOkayPress();
  /// Appends the card of every button that reads "Show", in order.
  void loadCards();
  /// Card `i` (0 to 10); an empty list for a surrender card or any other number.
  [[nodiscard]] static Card getFlashCardStrings(bool surrender, int i);

  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  void start() override;
  std::string typeName() const override { return "IndexFlashCardController"; }
};
