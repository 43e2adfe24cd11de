#pragma once
// The core controllers a scene file may name, registered by their type names.

#include "engine/ComponentRegistry.h"

void registerCoreComponents(engine::ComponentRegistry& registry);
