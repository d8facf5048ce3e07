// The pictures of the match's panels, painted in code once per run: rounded cards and buttons at the
// sizes they are shown at (so corners stay round), discs and rings, and the sound and pause icons.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/ui/ui_painter.h"

namespace scene::pictures {

// The names the sound button switches between (the match director's musicImages, off first).
inline constexpr const char* kSoundOff = "UI/Sound Off";
inline constexpr const char* kSoundOn = "UI/Sound On";
inline constexpr const char* kPause = "UI/Pause";

// Paints the icons above, `diameter` pixels across, if they are not in the picture table yet.
void defineIcons(int diameter);

// Each returns the name of a white shape, painted the first time that shape is asked for; an image's
// colour tints it. Sizes are in picture pixels, which the canvas shows one to one at reference size.
std::string roundedRectangle(engine::Vector2 size, float cornerRadius);
std::string disc(float diameter);
std::string ring(float diameter, float thickness);
// A vertical blend, `top` to `bottom`: a narrow strip that stretches to fill any width.
std::string verticalGradient(const std::string& name, engine::Color top, engine::Color bottom);

}  // namespace scene::pictures
