// MoveNamePopup: the name of a move pops up over the jumper as the move starts. The acrobats are about
// 80 pixels tall on a phone, and one spin looks much like another at that size: the name tells the player
// what is being played, theirs and the rival's. It pops, rises a little and fades, on real time, so a
// move played in a stopped world (a lesson) or in slow motion is named for as long as any other.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_painter.h"

namespace scene {

class MoveNamePopup : public engine::Behaviour {
 public:
  using Behaviour::Behaviour;

  engine::Handle<engine::Animator> jumper;  // whose moves are named
  engine::Handle<engine::Text> words;       // the name, on this piece's card (its picture)
  engine::Color textColor;                  // at full strength; both fade together
  engine::Color cardColor;
  float seconds = 1.0f;                     // real seconds the name stays up
  float rise = 60.0f;                       // reference pixels it rises over that time
  // Reference pixels beside the head, towards the middle of the screen: the side's combo badges pop on
  // the outer side.
  float across = 0.0f;

  // Before the pin places the piece: reads the jumper's state after the frame's animation.
  void LateUpdate() override;

 private:
  std::string lastState_;
  float age_ = -1.0f;  // real seconds since the name came up; below 0 while none shows
};

}  // namespace scene
