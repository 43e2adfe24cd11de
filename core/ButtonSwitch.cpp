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
  // The engine dims a button that cannot be pressed; its own colours are reset to full, in case
  // an option look left it grey.
  button.interactable = pressable;
  button.dimWhenNotPressable = true;
  if (auto* image = button.object().get<engine::Image>()) image->color = {1, 1, 1, 1};
  if (auto* label = button.object().getInChildren<engine::Text>()) label->color = {1, 1, 1, 1};
}

void setPressable(const engine::Ref<engine::Button>& button, bool pressable) {
  if (engine::Button* b = button.get()) setPressable(*b, pressable);
}
