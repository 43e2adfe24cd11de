#pragma once
// The table controllers a scene file may name, registered by their type names.

#include "engine/ComponentRegistry.h"

void registerTableComponents(engine::ComponentRegistry& registry);
