#pragma once
// The look of an option button in every scene with options: the chosen option cannot be pressed
// and it and its label are drawn white; the others can be pressed and are drawn grey. The
// colours say which is chosen, so the chosen option is not dimmed as other buttons that cannot be
// pressed are (engine::Button::dimWhenNotPressable).

#include "engine/Ref.h"
#include "engine/ui/Button.h"

/// Styles one button of an option group as chosen (`selected`) or not.
void buttonSwitch(engine::Button& button, bool selected);
void buttonSwitch(const engine::Ref<engine::Button>& button, bool selected);

/// Makes a button pressable or not; the engine draws it dimmed while it is not.
void setPressable(engine::Button& button, bool pressable);
void setPressable(const engine::Ref<engine::Button>& button, bool pressable);
