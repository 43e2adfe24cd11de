/*
 * Registers the simulator screen's controller so scene files can name it.
 */
#include "simulator/SimulatorComponents.h"

#include "simulator/SimulationController.h"

void registerSimulatorComponents(engine::ComponentRegistry& registry) {
  registry.add<SimulationController>("SimulationController");
}
