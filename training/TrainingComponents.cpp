/*
 * Adds the seven training controllers and displays to the engine's component registry, each under
 * the string that a scene uses to ask for it.
 */
#include "training/TrainingComponents.h"

#include "training/BSStandardDrillController.h"
#include "training/CountdownCardScript.h"
#include "training/DeckCountdown2Controller.h"
#include "training/IndexFlashCardController.h"
#include "training/IndexFlashCardDisplay.h"
#include "training/KeepingCountController.h"
#include "training/TrainingMenuController.h"

// Each string repeats its class name; a changed string would no longer match scenes that use the
// old one.
void registerTrainingComponents(engine::ComponentRegistry& registry) {
  registry.add<TrainingMenuController>("TrainingMenuController");
  registry.add<DeckCountdown2Controller>("DeckCountdown2Controller");
  registry.add<CountdownCardScript>("CountdownCardScript");
  registry.add<KeepingCountController>("KeepingCountController");
  registry.add<IndexFlashCardController>("IndexFlashCardController");
  registry.add<IndexFlashCardDisplay>("IndexFlashCardDisplay");
  registry.add<BSStandardDrillController>("BSStandardDrillController");
}
