// Pictures to and from image files through SDL_image: screenshots are written as PNG, and textures or
// test references can be read from PNG (or any format SDL_image knows).
#pragma once

#include <optional>
#include <string>

#include "engine/ui/ui_painter.h"

struct SDL_Surface;

namespace engine::sdl {

// Any SDL surface as an RGBA picture, top row first; empty for a null surface.
Picture toPicture(SDL_Surface* surface);

// False (with one log line) when the file cannot be written.
bool savePng(const Picture& picture, const std::string& path);
std::optional<Picture> loadPicture(const std::string& path);

}  // namespace engine::sdl
