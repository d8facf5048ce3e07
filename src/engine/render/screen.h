// The size of the game's window in pixels: the camera's aspect ratio and the UI canvas's scale follow it.
// Headless runs keep the portrait default, so projections in tests match the phone-shaped window.
#pragma once

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int width();
  static int height();
  // Set by the window backend whenever the drawable size changes; sizes below 1 are taken as 1.
  static void setSize(int width, int height);
};

}  // namespace engine
