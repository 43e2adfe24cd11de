#pragma once
// The game's art, drawn by code: the 52 card faces, the back and the cut card, the casino
// chips, the table's felt, buttons, panels and the plain shapes that scenes tint. Registering
// only stores the shape lists; the renderer paints each picture the first time it is shown.

#include "engine/Picture.h"

/// Adds every picture of the app to `library` under its name: "card_0" .. "card_51" (by the
/// card's picture index), "card_back", "card_cut"; the chips as they lie in stacks, "chip_5",
/// "chip_25", "chip_100", "chip_500", "chip_half", and seen from above, "chip_face_5" ..
/// "chip_face_500"; "felt", "button", "button_dark", "panel", "white", "circle", "ring", "shadow".
void registerAppPictures(engine::PictureLibrary& library);
