// Scripted button presses: looked up by name among the canvases' shown buttons, due by frame count.
#include "engine/ui/button_script.h"

#include <algorithm>
#include <memory>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace engine {

bool pressButton(const World& world, std::string_view objectName) {
  for (Canvas* canvas : Canvas::all(world)) {
    for (Button* button : canvas->gameObject().getComponentsInChildren<Button>()) {
      if (button->gameObject().name == objectName && button->press()) return true;
    }
  }
  return false;
}

ButtonScript& ButtonScript::press(std::string objectName, int frame) {
  presses_.push_back({std::move(objectName), frame});
  return *this;
}

void ButtonScript::readInput(float /*unscaledDeltaTime*/) {
  const int frame = world_.time.frameCount;
  // Taken out before pressing: a press may reload the scene or add further presses.
  std::vector<Press> due;
  std::erase_if(presses_, [&](const Press& p) {
    if (p.frame > frame) return false;
    due.push_back(p);
    return true;
  });
  for (const Press& p : due) {
    if (p.frame < frame) {
      Log::debug("ButtonScript: \"" + p.objectName + "\" was due at frame " + std::to_string(p.frame) +
                 ", already past; dropped");
    } else if (!pressButton(world_, p.objectName)) {
      Log::debug("ButtonScript: no usable button \"" + p.objectName + "\" at frame " + std::to_string(frame));
    }
  }
}

ButtonScript& installButtonScript(World& world) {
  return static_cast<ButtonScript&>(world.addSystem(std::make_unique<ButtonScript>(world)));
}

}  // namespace engine
