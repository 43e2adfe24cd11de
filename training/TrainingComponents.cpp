#include "training/TrainingComponents.h"

#include "training/IndexFlashCardController.h"
#include "training/IndexFlashCardDisplay.h"
#include "training/TrainingMenuController.h"

void registerTrainingComponents(engine::ComponentRegistry& registry) {
  registry.add<TrainingMenuController>("TrainingMenuController");
  registry.add<IndexFlashCardController>("IndexFlashCardController");
  registry.add<IndexFlashCardDisplay>("IndexFlashCardDisplay");
}
