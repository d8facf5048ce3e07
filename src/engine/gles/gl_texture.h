// Pictures on the GPU: one RGBA texture per picture, smoothly filtered. Pictures keep their top row
// first, so texture coordinate t = 0 is the picture's top.
#pragma once

#include <GLES3/gl3.h>

#include "engine/ui/ui_painter.h"

namespace engine::gles {

// `repeat`: the texture wraps (materials across a stretched face); otherwise it stops at its edges (UI).
GLuint uploadTexture(const Picture& picture, bool repeat);

// The current framebuffer's pixels as a picture, top row first, fully opaque.
Picture readFramebuffer(int width, int height);

}  // namespace engine::gles
