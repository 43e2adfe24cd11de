#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "training/IndexFlashCardController.h"

/*
 * The study side of the index flash cards: opens the card choices, then shows the collected
 * cards one at a time, the hand on the front and the index with its advice on the back. The
 * player marks each card learned, or not yet learned, which sends it to the back of the pile,
 * until every card is learned.
 */
class IndexFlashCardDisplay : public engine::Component {
 public:
  engine::Ref<IndexFlashCardController> cards;
  /// The whole flash-card panel and, inside it, the card view (the choices are the controller's
  /// options panel).
  engine::Ref<engine::Object> FlashCardsDisplay, FlashCardView;
  /// The flip and answer buttons, shown while cards are left to learn.
  engine::Ref<engine::Object> FlashCardAnswers;

  /// The cards still to learn, as indexes into the controller's collection, the next one first.
  std::vector<std::size_t> pile;
  int learned = 0;
  bool showingBack = false;

  /// Opens the panel on the card choices, with nothing collected yet.
  void FlashCardsOpenPress();
  void FlashCardsClosePress();
  /// After the choices are collected: the first card, front up.
  void FlashCardsStartPress();
  /// Back to the card choices.
  void FlashCardsChooseAgainPress();
  void FlashCardFlipPress();
  /// 1: the card is learned and leaves the pile; 0: it goes to the back of the pile.
  void FlashCardAnswerPress(int known);

  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  std::string typeName() const override { return "IndexFlashCardDisplay"; }

 private:
  void showChoices();
  void showCard();
};
