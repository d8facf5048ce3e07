// The finger, the keys and the typing of a replay, played back frame by frame in place of the mouse, the
// keyboard or the autoplayer: the nth sample is the nth frame's.
#pragma once

#include <vector>

#include "app/replay_file.h"
#include "engine/input/input.h"

namespace app {

class ReplayedFinger : public engine::InputSource {
 public:
  explicit ReplayedFinger(const Replay& replay) : finger_(replay.finger), keys_(replay.keys), typing_(replay.typing) {}

  engine::InputSample sample(double realTime) override;

 private:
  std::vector<FingerChange> finger_;
  std::vector<KeyPress> keys_;
  std::vector<Typing> typing_;
  size_t nextChange_ = 0;
  size_t nextKey_ = 0;
  size_t nextTyping_ = 0;
  int frame_ = 0;
  engine::InputSample current_;
};

}  // namespace app
