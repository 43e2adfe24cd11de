/*
 * Runs click listeners and picks the state's tint.
 */
#include "engine/ui/Button.h"

#include "engine/World.h"

namespace engine {

void Button::press() {
  if (!interactable) return;
  click();
}

void Button::click() {
  const auto listeners = listeners_;  // a listener may rebind the button
  for (const auto& l : listeners) guarded("A button handler", l);
}

Color Button::stateTint() const {
  // Dimming is tested first, so a button disabled while held looks dimmed.
  if (!interactable && dimWhenNotPressable) return kDimmed;
  if (held_ && interactable) return kHeld;
  return kWhite;
}

}  // namespace engine
