#include "training/TrainingComponents.h"

#include "training/TrainingMenuController.h"

void registerTrainingComponents(engine::ComponentRegistry& registry) {
  registry.add<TrainingMenuController>("TrainingMenuController");
}
