// Presses buttons by their object name at set frames, for headless runs and whole-flow tests: "Play
// Button" at frame 30, "Retry Button" at frame 900. It works beside any input source, finger or none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/frame_system.h"

namespace engine {

class World;

// Presses the first usable button (active, enabled, interactable) on any canvas whose object has this
// name, as a click would; false, doing nothing, when there is none.
bool pressButton(const World& world, std::string_view objectName);

class ButtonScript : public FrameSystem {
 public:
  explicit ButtonScript(World& world) : world_(world) {}

  // Presses the named button during frame `frame` (the world's frame count, 1 for the first frame run), at
  // the place in the frame where the finger's clicks happen. Presses may be added in any order; two at one
  // frame happen in the order added. A press that finds no usable button is logged and dropped.
  ButtonScript& press(std::string objectName, int frame);

  // Presses still to come.
  int pending() const { return static_cast<int>(presses_.size()); }

  void readInput(float unscaledDeltaTime) override;

 private:
  struct Press {
    std::string objectName;
    int frame;
  };
  World& world_;
  std::vector<Press> presses_;
};

// Adds a button script to the world (after installUi, so its presses follow the finger's clicks). It is a
// frame system, so it lives as long as the world and carries on across scene reloads.
ButtonScript& installButtonScript(World& world);

}  // namespace engine
