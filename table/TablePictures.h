#pragma once
// The blackjack table's own pictures: the eight felts, the printed layout and rail, bet spots,
// the shoe, the discard tray's pieces, the dealer's chip tray, the deal and action buttons in
// their pressable and not pressable looks, the result badges, the right and wrong marks and the
// small boxes behind totals.

#include "engine/Picture.h"

/// Adds every table picture to the library.
void registerTablePictures(engine::PictureLibrary& library);
