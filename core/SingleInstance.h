#pragma once
// The rule of the app-wide objects that sit in the start menu's scene: the first instance takes
// the class-wide slot and is kept across loads; an instance made when the start menu opens
// again removes its own object at once and takes no further part.

#include "engine/Component.h"
#include "engine/World.h"

/// True when `self` is the one instance; false after a later instance removed itself.
template <class T>
bool takeSingleInstance(T*& slot, T& self) {
  if (slot && slot != &self) {
    engine::destroy(self.objectRef());
    return false;
  }
  slot = &self;
  engine::keepAcrossLoads(self.objectRef());
  return true;
}

/// Frees the slot when the one instance goes, which only an engine shutting down does.
template <class T>
void releaseSingleInstance(T*& slot, const T& self) {
  if (slot == &self) slot = nullptr;
}
