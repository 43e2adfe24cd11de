#include "training/TrainingComponents.h"

void registerTrainingComponents(engine::ComponentRegistry& /*registry*/) {}
