// The pictures of the sky behind the scene, drawn by code: the gradient, the two mountain ranges and the
// sky elements (sun, moon, clouds, balloon, birds, stars). Shapes that are tinted by their image's colour
// are white; the others carry their own colours.
#pragma once

#include "engine/ui/ui_painter.h"

namespace scene::scenery_pictures {

// White, opaque over its top `opaqueShare` of rows, then fading to clear at the bottom row: tinted, the sky
// colour at the top melting into whatever lies behind it at the horizon.
engine::Picture skyGradient(float opaqueShare);

enum class Range { Back, Front };
// A white ridge over the full width, its sunlit slopes brighter than the shaded ones, `width` × `height`.
// The bottom `footRows` (those below the horizon) fade out like mist in the valleys. The ridge keeps its
// shape around the centre whatever the width: a wider picture only adds more of it at the sides.
engine::Picture mountains(Range range, int width, int height, int footRows);

engine::Picture sun();
engine::Picture moon();
// Three shapes of cloud (variant 0 to 2), white with a grey-blue underside.
engine::Picture cloud(int variant);
engine::Picture balloon();
engine::Picture birds();
engine::Picture stars();

}  // namespace scene::scenery_pictures
