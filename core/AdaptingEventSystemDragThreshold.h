#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

/*
 * Keeps a touch's drag distance the same on every screen: scales the event system's drag
 * threshold (how far a press may move and still be a tap) with the screen's pixel density,
 * once, when its scene creates it.
 */
class AdaptingEventSystemDragThreshold : public engine::Component {
 public:
  /// Takes the app's event system unless the scene says "none".
  AdaptingEventSystemDragThreshold() : eventSystem(&engine::eventSystem()) {}

  /// Sets the threshold to the reference drag scaled by `screenDpi` over the reference density,
  /// rounded half to even; with no event system only a warning is logged.
  void UpdatePixelDrag(float screenDpi);

  void configure(const engine::Settings& settings) override;
  void awake() override;
  std::string typeName() const override { return "AdaptingEventSystemDragThreshold"; }

 private:
  engine::EventSystem* eventSystem;
  int referenceDPI = 100;
  float referencePixelDrag = 8.0f;
  bool runOnAwake = true;
};
