#pragma once
// The simulator controllers a scene file may name, registered by their type names.

#include "engine/ComponentRegistry.h"

void registerSimulatorComponents(engine::ComponentRegistry& registry);
