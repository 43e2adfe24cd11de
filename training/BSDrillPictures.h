#pragma once
// The basic-strategy drill's own pictures: the settings panel's back and close faces, which
// the panel swaps once the drill has started (the label is part of the picture).

#include "engine/Picture.h"

/// Adds "drill_back" and "drill_close" to the library; the app's "button_dark" must be in it.
void registerBSDrillPictures(engine::PictureLibrary& library);
