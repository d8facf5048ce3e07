// Pictures drawn by code, for button faces, badges, bars and icons: smooth-edged shapes and gradients.
// Shapes default to white so an image's colour tints them; their edges fade over about one pixel.
#pragma once

#include "engine/ui/ui_painter.h"

namespace engine {

// A filled rectangle with rounded corners; the radius (pixels) is limited to half the shorter side.
Picture roundedRectangle(int width, int height, float cornerRadius, Color color = {});
// A filled disc touching the picture's edges.
Picture circle(int diameter, Color color = {});
// A circle's outline `thickness` pixels wide, its outer edge touching the picture's edges.
Picture ring(int diameter, float thickness, Color color = {});

enum class GradientDirection { TopToBottom, LeftToRight };
// A linear blend from `from` (first row or column) to `to` (last one).
Picture gradient(int width, int height, Color from, Color to,
                 GradientDirection direction = GradientDirection::TopToBottom);

}  // namespace engine
