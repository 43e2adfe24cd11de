#pragma once
// The start menu's own pictures: the sound switch's two faces and the title's logo.

#include "engine/Picture.h"

/// Adds "sound_on", "sound_off" and "logo" to the library.
void registerStartMenuPictures(engine::PictureLibrary& library);
