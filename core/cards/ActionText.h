#pragma once
// The words a decision is shown with, shared by the table's practice and the strategy drill.

#include <string>

#include "core/cards/ActionCode.h"

/// "Hit", "Stand", "Double", "Split"; any other code reads "Surrender".
[[nodiscard]] std::string actionName(ActionCode action);

/// The action's word centred in the nine characters of an errors-list column, for a list shown
/// in a fixed-width font; empty for a code no decision takes.
[[nodiscard]] std::string actionColumnWord(ActionCode action);
