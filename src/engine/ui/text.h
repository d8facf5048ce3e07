// A text label on the interface: scores, names, panel captions, and emoji used as icons.
#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/ui/ui_painter.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class Text : public Behaviour {
 public:
  using Behaviour::Behaviour;

  std::string text;
  // Letter height in reference pixels.
  float fontSize = 48.0f;
  Color color;
  // Horizontal place in the piece's rectangle; lines are always centred vertically. A line wider than the
  // rectangle is shrunk to fit it, to no less than half its size; a longer one is cut after the last
  // character that fits at half size and ends in an ellipsis, so a name of any length shows its start.
  TextAlignment alignment = TextAlignment::Center;
  FontFace face = FontFace::Text;
  // Plain words wider than the rectangle break at spaces onto more lines, centred under each other, instead
  // of shrinking (the rectangle should be tall enough for them): for sentences that must stay readable.
  bool wrap = false;
  // Labels let the finger through to what lies below unless told otherwise.
  bool raycastTarget = false;
};

}  // namespace engine
