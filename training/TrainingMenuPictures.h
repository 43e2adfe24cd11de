#pragma once
// Pictures of the training menu made at start-up: the strategy charts' legend, drawn from the
// same action styles as the charts themselves.

#include "engine/Picture.h"

void registerTrainingMenuPictures(engine::PictureLibrary& library);
