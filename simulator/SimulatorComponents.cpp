#include "simulator/SimulatorComponents.h"

void registerSimulatorComponents(engine::ComponentRegistry& /*registry*/) {}
