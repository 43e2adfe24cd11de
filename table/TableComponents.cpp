/*
 * Adds the controller types to the given registry; each name is a string separate from the type
 * argument, so renaming a class leaves its registered name as it was.
 */
#include "table/TableComponents.h"

#include "table/ZT_ChipController.h"
#include "table/ZT_MainController.h"
#include "table/ZT_MenuController.h"
#include "table/ZT_PlayerController.h"
#include "table/ZT_ShoeController.h"

void registerTableComponents(engine::ComponentRegistry& registry) {
  registry.add<ZT_MainController>("ZT_MainController");
  registry.add<ZT_ShoeController>("ZT_ShoeController");
  registry.add<ZT_ChipController>("ZT_ChipController");
  registry.add<ZT_PlayerController>("ZT_PlayerController");
  registry.add<ZT_MenuController>("ZT_MenuController");
}
