/*
 * Reads the scene's settings over the defaults, then on waking turns the screen's density into a
 * whole-pixel drag threshold and writes it to the event system.
 */
#include "core/AdaptingEventSystemDragThreshold.h"

#include <cstdlib>

#include "core/cards/RoundHalfEven.h"
#include "engine/Log.h"
#include "engine/Platform.h"

void AdaptingEventSystemDragThreshold::configure(const engine::Settings& settings) {
  // Only "none" has an effect; other values keep the app's event system.
  if (auto it = settings.find("eventSystem"); it != settings.end() && it->second == "none")
    eventSystem = nullptr;
  if (auto it = settings.find("referenceDPI"); it != settings.end())
    referenceDPI = std::atoi(it->second.c_str());
  if (auto it = settings.find("referencePixelDrag"); it != settings.end())
    referencePixelDrag = std::strtof(it->second.c_str(), nullptr);
  if (auto it = settings.find("runOnAwake"); it != settings.end()) runOnAwake = it->second == "true";
}

void AdaptingEventSystemDragThreshold::awake() {
  if (runOnAwake) UpdatePixelDrag(engine::platform().info.screenDpi);
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) {
  if (!eventSystem) {
    engine::log::warning(
        "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the "
        "script");
    return;
  }
  // With the defaults, 160 dpi gives 1.6 times 8, or 12.8, and a threshold of 13; an exact 12.5
  // would become 12.
  const float ratio = screenDpi / static_cast<float>(referenceDPI);
  const float pixels = referencePixelDrag * ratio;
  eventSystem->pixelDragThreshold = static_cast<int>(roundHalfEven(pixels));
}
