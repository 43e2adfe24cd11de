#include "table/TablePlaces.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

engine::Vec3 placeOf(const std::string& name) {
  const engine::Ref<engine::Object> place = engine::find(name);
  if (!place) {
    engine::log::error("No table place named '" + name + "'");
    return {};
  }
  const engine::Vec3 p = place->position();
  return {p.x, p.y, 0};
}
