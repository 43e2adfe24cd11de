#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

/*
 * A face-up card of the deck-countdown drill: held in full view for three quarters of the
 * drill's time base, then faded out in twentieths and removed. The fade belongs to its card, so
 * a card swept from the table takes its fade with it.
 */
class CountdownCardScript : public engine::Clonable<CountdownCardScript> {
 public:
  /// Starts the hold and fade with the time base `speed` (seconds).
  void startFade(float speed);
  engine::Routine removeCard(float speed);
  std::string typeName() const override { return "CountdownCardScript"; }
};
