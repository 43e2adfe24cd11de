#include "training/TrainingComponents.h"

#include "training/BSStandardDrillController.h"
#include "training/TrainingMenuController.h"

void registerTrainingComponents(engine::ComponentRegistry& registry) {
  registry.add<TrainingMenuController>("TrainingMenuController");
  registry.add<BSStandardDrillController>("BSStandardDrillController");
}
