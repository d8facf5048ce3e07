// The one window's size, shared by the camera and the UI.
#include "engine/render/screen.h"

#include <algorithm>

namespace engine {
namespace {

struct Size {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};

Size& size() {
  static Size current;
  return current;
}

}  // namespace

int Screen::width() { return size().width; }
int Screen::height() { return size().height; }

void Screen::setSize(int width, int height) {
  size().width = std::max(width, 1);
  size().height = std::max(height, 1);
}

}  // namespace engine
