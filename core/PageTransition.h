#pragma once
// The guide-page slide shared by the training menu's guides and the simulator's guide: the
// incoming page starts 1100 units to the side and both pages move together, fast at first and
// slower as the incoming page nears its place, which it passes by 5 units before it snaps in.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

/// Slides `nextPage` in over `currPage` (to the left when `forward`, else to the right). The
/// caller sets `transitioning` before the call; the slide clears it when the page has snapped
/// in. The routine belongs to `owner`, whose field `transitioning` must be, so it never
/// outlives the flag.
engine::Routine pageTransition(engine::Component& owner, bool& transitioning,
                               engine::Ref<engine::Object> currPage, engine::Ref<engine::Object> nextPage,
                               bool forward);
