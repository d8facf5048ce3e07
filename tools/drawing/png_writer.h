// Writing an RGB picture as a PNG file: the tools' one picture format.
#pragma once

#include <string>

#include "drawing/raster.h"

namespace drawing {

// Returns false (the file may be partly written) when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

}  // namespace drawing
