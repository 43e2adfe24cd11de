#include "core/CoreComponents.h"

#include "core/AppController.h"

void registerCoreComponents(engine::ComponentRegistry& registry) {
  registry.add<AppController>("AppController");
}
