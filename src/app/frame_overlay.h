// The frame figures shown over the window with --debug-keys: how long a frame's work takes (the game,
// the drawing, the swap; not the wait for the next beat) and how many frames a second reach the screen,
// each averaged over half a second so they can be read.
#pragma once

#include <string>

#include "engine/ui/ui_painter.h"

namespace app {

class FrameOverlay {
 public:
  // Both must outlive the overlay.
  FrameOverlay(engine::UiPainter& painter, engine::TextRasterizer& text);
  ~FrameOverlay();
  FrameOverlay(const FrameOverlay&) = delete;
  FrameOverlay& operator=(const FrameOverlay&) = delete;

  // A frame ended its work at `now` (seconds) after `workSeconds`, aiming at `rate` frames a second.
  void frameDone(double now, double workSeconds, int rate);
  // Queues the figures in the top left corner of a window `height` pixels high.
  void draw(int height);

 private:
  engine::UiPainter& painter_;
  engine::TextRasterizer& text_;
  engine::TextureId texture_ = 0;
  int width_ = 0;
  int height_ = 0;
  double since_ = -1.0;
  int frames_ = 0;
  double work_ = 0.0;
};

}  // namespace app
