// Writing an RGB picture as a PNG file: the pose sheet's only output format.
#pragma once

#include <string>

#include "raster.h"

namespace pose_sheet {

// Returns false (the file may be partly written) when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

}  // namespace pose_sheet
