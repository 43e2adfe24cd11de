#include "core/CoreComponents.h"

void registerCoreComponents(engine::ComponentRegistry& /*registry*/) {}
