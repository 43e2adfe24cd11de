#pragma once

#include <string>

#include "engine/Component.h"

/*
 * The simulator screen, which will play many shoes under chosen rules and report the results.
 * For now it offers only the way back to the start menu, by its back button or the back key.
 */
class SimulationController : public engine::Component {
 public:
  /// Back to the start menu.
  void backButtonPress();

  void publishHandlers(engine::HandlerTable& table) override;
  void update() override;
  std::string typeName() const override { return "SimulationController"; }
};
