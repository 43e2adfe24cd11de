/*
 * Binds five type-name strings to component classes in the given registry. The string for
 * AppController equals what its typeName() returns, so keep the two alike when renaming.
 */
#include "core/CoreComponents.h"

#include "core/AdaptingEventSystemDragThreshold.h"
#include "core/AdsInitializer.h"
#include "core/AppController.h"
#include "core/SoundController.h"
#include "core/StartMenuController.h"

void registerCoreComponents(engine::ComponentRegistry& registry) {
  registry.add<AppController>("AppController");
  registry.add<SoundController>("SoundController");
  registry.add<StartMenuController>("StartMenuController");
  registry.add<AdsInitializer>("AdsInitializer");
  registry.add<AdaptingEventSystemDragThreshold>("AdaptingEventSystemDragThreshold");
}
