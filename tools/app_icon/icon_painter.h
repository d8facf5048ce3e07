// Paints the game's icon: a see-saw on the grass under the sky, one acrobat crouched on its low end and the
// other tumbling high above the raised one, in the menu's colours.
#pragma once

#include "drawing/raster.h"

namespace app_icon {

// A square icon `size` pixels wide, smoothed (each pixel the mean of 4 x 4 painted ones). Everything that
// matters lies within the middle four fifths, so a phone's round or rounded-square mask cuts off sky only.
drawing::Image paintIcon(int size);

}  // namespace app_icon
