// The tutorial's own picture, painted in code the first time it is shown and kept in the picture cache: a
// hand with its index finger pointing down, pressing the screen, the gesture every lesson asks for.
#pragma once

#include <string>

namespace scene::pictures {

// The hand's picture name; its fingertip is at the middle of the bottom edge, a tenth of the height up.
// Painted in its own colours (skin, ink outline, the player's blue sleeve): leave the image's colour white.
std::string pressingHand();

}  // namespace scene::pictures
