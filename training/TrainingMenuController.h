#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

/*
 * The training menu: opens on the page the previous scene asked for (the kinds of training,
 * basic strategy or card counting), starts the table in one of its two practice modes, and goes
 * back to the start menu. The guides, charts and drills are still to come.
 */
class TrainingMenuController : public engine::Component {
 public:
  /// The page shown: "types", "basicstrategy" or "cardcounting".
  std::string openPage;
  engine::Ref<engine::Text> pageTitle;

  /// Opens the table in card-counting practice.
  void PracticePress();
  /// Opens the table in basic-strategy practice.
  void BasicStrategyPress();
  /// Back to the start menu.
  void backButtonPress();

  void publishHandlers(engine::HandlerTable& table) override;
  void awake() override;
  void start() override;
  void update() override;
  std::string typeName() const override { return "TrainingMenuController"; }
};
