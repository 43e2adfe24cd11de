#include "core/ButtonSwitch.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void buttonSwitch(engine::Button& button, bool selected) {
  const engine::Color colour = selected ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
  button.interactable = !selected;
  // The colours say which option is chosen; the engine's dimming would darken the chosen one.
  button.dimWhenNotPressable = false;
  if (auto* image = button.object().get<engine::Image>()) image->color = colour;
  if (auto* label = button.object().getInChildren<engine::Text>()) label->color = colour;
}

void buttonSwitch(const engine::Ref<engine::Button>& button, bool selected) {
  if (engine::Button* b = button.get()) buttonSwitch(*b, selected);
}

void setPressable(engine::Button& button, bool pressable) {
  const engine::Color colour = pressable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.35f};
  button.interactable = pressable;
  if (auto* image = button.object().get<engine::Image>()) image->color = colour;
  if (auto* label = button.object().getInChildren<engine::Text>()) label->color = colour;
}

void setPressable(const engine::Ref<engine::Button>& button, bool pressable) {
  if (engine::Button* b = button.get()) setPressable(*b, pressable);
}
