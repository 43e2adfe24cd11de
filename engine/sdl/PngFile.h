#pragma once
// Reading back a PNG the backend wrote, as plain pixels, for checks of screenshots.

#include <string>

#include "engine/sdl/PictureRasterizer.h"

namespace engine::sdl {

/// The file's pixels (0xAARRGGBB, rows from the top); 0 x 0 when it cannot be read.
[[nodiscard]] RasterImage readPng(const std::string& path);

}  // namespace engine::sdl
