// Playing a replay's finger, keys and typing back.
#include "app/replayed_finger.h"

namespace app {

// Each call is one frame, the first being 1. A cursor moves on only when its entry's frame
// matches, so an entry behind its time would block the rest of its list.
engine::InputSample ReplayedFinger::sample(double /*realTime*/) {
  ++frame_;
  if (nextChange_ < finger_.size() && finger_[nextChange_].frame == frame_) {
    const FingerChange& change = finger_[nextChange_++];
    current_.pointerHeld = change.held;
    current_.pointerPosition = change.position;
    current_.touchCount = change.touches;
    current_.keyHeld = change.keyHeld;
  }
  // Keys and typing last one frame; the finger set above holds until its next change.
  current_.keysPressed.clear();
  while (nextKey_ < keys_.size() && keys_[nextKey_].frame == frame_)
    current_.keysPressed.push_back(keys_[nextKey_++].key);
  current_.typed.clear();
  if (nextTyping_ < typing_.size() && typing_[nextTyping_].frame == frame_)
    current_.typed = typing_[nextTyping_++].text;
  return current_;
}

}  // namespace app
