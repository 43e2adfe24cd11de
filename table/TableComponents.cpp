#include "table/TableComponents.h"

void registerTableComponents(engine::ComponentRegistry& /*registry*/) {}
