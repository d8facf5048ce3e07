// The fun panel's pictures, painted in code once per run at the size they are shown (the panel shows them
// at native size): the soft backdrop with its caption, a round button face per position in its plain and
// pressed look, and an emoji icon per act.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class World;
}

namespace scene::fun_pictures {

struct FunPictures {
  std::string backdrop;
  std::vector<std::string> buttonOff;  // by button position: left, up, right, down
  std::vector<std::string> buttonOn;
  std::vector<std::string> actIcons;  // by act index
};

// Defines the pictures (those not in the picture table yet) and returns their names. The caption and the
// icons need the world's text backend; without one (headless) their names stay undefined and the backdrop
// goes without its caption.
FunPictures definePictures(engine::World& world, engine::Vector2 backdropSize, float captionFromTop,
                           float buttonDiameter);

}  // namespace scene::fun_pictures
