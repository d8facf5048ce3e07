// The life of a popup over the scene (a score popup, a move's name): it grows past its full size and settles
// back, holds, and fades over the last part of its life. Life runs from 0 to 1.
#pragma once

#include <algorithm>

namespace scene {

struct PopAndFade {
  float grow = 0.2f;        // share of the life in which it reaches full size
  float fade = 0.3f;        // last share of the life, in which it fades out
  float overshoot = 1.25f;  // how far past full size it pops at the end of its growth

  float size(float life) const {
    return life < grow ? overshoot * life / grow
                       : 1.0f + (overshoot - 1.0f) * std::max(0.0f, 1.0f - (life - grow) / grow);
  }
  float alpha(float life) const { return life > 1.0f - fade ? (1.0f - life) / fade : 1.0f; }
};

}  // namespace scene
