#pragma once
// The training controllers a scene file may name, registered by their type names.

#include "engine/ComponentRegistry.h"

void registerTrainingComponents(engine::ComponentRegistry& registry);
